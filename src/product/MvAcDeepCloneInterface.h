// What the suite's deep-clone caller hands a product so that the product can name the
// drawing objects that must be copied together with its entity. The caller implements
// it; this module only calls it.
#pragma once

class AcDbObjectId;

class MvAcDeepCloneInterface {
 public:
  virtual ~MvAcDeepCloneInterface() = default;
  // The object of the id is to be copied with the product's entity.
  virtual void AddDependency(const AcDbObjectId& id) = 0;
};
