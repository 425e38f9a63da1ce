#include "w2k/frame/content.h"

namespace rd {

void J2KCON(Game&, int) {}

}  // namespace rd
