#pragma once

#include "level/document.h"

namespace mabri {

/// Leaves walls around bare ground, one mask to collect and blank texts. The colours, the final
/// flag and the world stay.
void ClearLevel(Document& document);

}  // namespace mabri
