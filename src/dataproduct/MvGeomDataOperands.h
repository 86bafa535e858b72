// The operands and children of the shape tree in both filing forms: an object named by
// its registered class, followed by its own record or element. Only shape-tree classes
// are made; objects nest at most kMaxOperandDepth deep, so a crafted record or document
// cannot use up the stack.
#pragma once

#include <cstdint>
#include <string>

#include "dataproduct/MvGeomDataObject.h"

class MvFiler;
class MvXMLfilerX;

namespace MvGeomDataOperands {

constexpr int kMaxOperandDepth = 1000;

// Filer form: the class name, then the object's record; an empty text for none.
void Write(MvFiler* filer, MvGeomDataObject* object);
// Empties object, then reads a class name and, unless it is empty, the record of a new
// object of that class. A name of no shape-tree class, or an object nested too deep,
// refuses the record (throws MvDef::eRecordRefused).
void Read(MvFiler* filer, MvGeomDataObjectPtr& object);
// A count of the filer form (an unsigned long); the list it counts grows only as its
// items arrive.
std::uint32_t ReadCount(MvFiler* filer);

// XML form. Loader: when the current element's first child element names a shape-tree
// class, a new object of it reads that element, which is consumed; true with the object
// in object. Otherwise (or nested too deep) false and object untouched. Writer: a child
// element named by the object's class, which the object writes into; a null object
// writes nothing and answers false.
bool Serialize(MvXMLfilerX* filer, const MvVariableTexts* parameters, MvGeomDataObjectPtr& object);

}  // namespace MvGeomDataOperands
