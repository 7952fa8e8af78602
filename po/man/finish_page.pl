#!/usr/bin/perl
# Finishes a manual page that po4a translated, as the build installs it:
#   perl finish_page.pl TRANSLATED OUT VERSION LANG
# It puts the project's version where the English page has
# @PROJECT_VERSION@, writes the date of the .TH line without the escapes
# po4a gives its hyphens (so that it still reads as a date), drops the
# blank po4a leaves at the end of a request such as .TP, and declares the
# page's encoding on its first line, where man reads it to hand groff the
# letters outside ASCII. For Chinese and Japanese, whose words have no
# blank between them, it marks where a line may break (groff breaks only
# at blanks and hyphens): between two characters of those scripts, but
# never before a closing mark or a small kana, nor after an opening mark;
# and after a mark that closes a clause or a quotation when Latin letters
# or a number follow it, as in a list of the units. It sets those pages
# flush left, since a line with no blank cannot be stretched to the
# margin. Examples (.EX) are left as they are.
use strict;
use warnings;
use utf8;
use open qw(:std :encoding(UTF-8));

my ($in, $out, $version, $lang) = @ARGV;
die "usage: finish_page.pl TRANSLATED OUT VERSION LANG\n" unless defined $lang;
open(my $fh, '<', $in) or die "finish_page.pl: $in: $!\n";
my @lines = <$fh>;
close $fh;

my $cjk = qr/[\x{2E80}-\x{9FFF}\x{F900}-\x{FAFF}\x{FF00}-\x{FFEF}]/;
my $no_break_before = qr/[、。，．・：；？！）」』】〕〉》ー々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ％]/;
my $no_break_after = qr/[（「『【〔〈《]/;
my $closing = qr/[、，。；：！？）」』】〕〉》”]/;
my $breaks = $lang =~ /^(zh|ja)/;
my $example = 0;
my @page = (".\\\" -*- coding: UTF-8 -*-\n");
for my $line (@lines) {
    $line =~ s/\@PROJECT_VERSION\@/$version/g;
    $line =~ s/^(\.TH \S+ \S+ \d{4})\\-(\d\d)\\-(\d\d) /$1-$2-$3 /;
    $line =~ s/[ \t]+\n\z/\n/ if $line =~ /^\./;
    $example = 1 if $line =~ /^\.EX\b/;
    $example = 0 if $line =~ /^\.EE\b/;
    if ($breaks && !$example && $line !~ /^\.(\\"|TH\b)/) {
        $line =~ s/(?<=$cjk)(?<!$no_break_after)(?=$cjk)(?!$no_break_before)/\\:/g;
        $line =~ s/(?<=$closing)(?=\S)(?!\\:|$cjk|$no_break_before)/\\:/g;
    }
    push @page, $line;
    push @page, ".ad l\n" if $breaks && $line =~ /^\.TH\b/;
}
open(my $oh, '>', $out) or die "finish_page.pl: $out: $!\n";
print $oh @page;
close $oh or die "finish_page.pl: $out: $!\n";
