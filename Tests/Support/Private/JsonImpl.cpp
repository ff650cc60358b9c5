// The one translation unit that compiles Boost.JSON for every test linking HeTestSupport.
// Tests use it with #include <boost/json.hpp>; they must not include boost/json/src.hpp again.
#include <boost/json/src.hpp>
