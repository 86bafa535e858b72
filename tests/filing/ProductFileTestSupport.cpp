/*
 * Supplies the definition behind TestDuct's class declaration, naming MvProduct as its parent.
 */
#include "ProductFileTestSupport.h"

namespace product_files {
MV_DEFINE_CLASS(TestDuct, "TestDuct", "MvProduct")
}  // namespace product_files
