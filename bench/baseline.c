/* The same dialogue as jawpack on its defaults, written as the smallest
   plain C program would: literal questions, one scan per answer. */
#include <math.h>
#include <stdio.h>

static double ask(const char *question, double dflt) {
  char line[256];
  double value;
  fputs(question, stdout);
  fflush(stdout);
  if (fgets(line, sizeof line, stdin) != NULL && sscanf(line, "%lf", &value) == 1) return value;
  return dflt;
}

int main(void) {
  const double s3 = sqrt(3.0);
  puts("THREE JAW ECCENTRIC PACKING CALCULATION\n");
  const double w = ask("Width of chuck jaws [0.125 in] ? ", 0.125);
  const double d = ask("Diameter of workpiece [1.5625 in] ? ", 1.5625);
  const double r = d * 0.5;
  const double e = ask("Required eccentric offset [0.28125 in] ? ", 0.28125);
  if (e > (r + w) / s3) {
    puts("Work will fall through unpacked jaws.");
    return 0;
  }
  double p;
  if (w > s3 * e) {
    p = 1.5 * e;
  } else {
    p = (1.5 * e - r) + 0.5 * sqrt(4.0 * r * r - 3.0 * e * e + 2.0 * e * w * s3 - w * w);
  }
  printf("\nRequired Packing Size = %.4lf in\n", p);
  return 0;
}
