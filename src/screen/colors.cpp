#include "screen/colors.h"

namespace screen {

ColorScheme DefaultColors() {
  return ColorScheme{{1,  15, 12, 14, 10, 1, 3,  15, 14, 3,  4,  0, 7,  0, 1, 3,  15,
                      14, 5,  14, 4,  15, 3, 14, 4,  1,  15, 14, 3, 14, 3, 0, 15, 14}};
}

}  // namespace screen
