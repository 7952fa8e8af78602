// Showing a number composed in the C locale's signs in those a program has
// set for its language (see set_number_signs).
#ifndef VALIO_SIGNS_H
#define VALIO_SIGNS_H

#include <cstddef>

namespace valio {
namespace detail {

// Rewrites each full stop and comma in text[begin, end), of a text of
// length characters, as the point and group signs set; the text around it
// is left as it is. Returns the new length; when that is not below size,
// text is unchanged.
std::size_t show_signs(char* text, std::size_t size, std::size_t length, std::size_t begin, std::size_t end);

}  // namespace detail
}  // namespace valio

#endif  // VALIO_SIGNS_H
