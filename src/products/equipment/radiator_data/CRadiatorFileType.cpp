/*
 * Builds the text from either string form, validating once the base holds it.
 */
#include "products/equipment/radiator_data/CRadiatorFileType.h"

CRadiatorFileType::CRadiatorFileType(const CString& text) : CSchemaString(text) { Validate(); }

CRadiatorFileType::CRadiatorFileType(LPCSTR text) : CSchemaString(text) { Validate(); }
