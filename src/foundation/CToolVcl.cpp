#include "foundation/CToolVcl.h"

namespace orvanta {

constinit CToolVcl ToolVcl;

} // namespace orvanta
