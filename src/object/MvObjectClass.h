// The run-time descriptor of one model class, and the class registry those descriptors
// form: a tree by class name below the root class "MvObject".
//
// Each class of the per-class family makes its descriptor once in its ClassInit
// (object/MvClassFamily.h), registers it with AddClass and keeps a default object of the
// class as the prototype. BuildHierarchy then links the registered descriptors below
// their parents by name, so a class may register before its parent. Type tests compare
// names up the registered parents, never the C++ derivation.
//
// The registry keeps an index from name to every descriptor linked in the tree (the root
// included): names in the tree are unique, so a look-up by name is one hash probe, and
// building the tree never searches it. The index is filled as descriptors are linked and
// emptied by DestroyClasses.
//
// Ownership: a descriptor owns its prototype. The root is held by the registry, a linked
// descriptor by its parent, a loose one by the loose list; DestroyClasses frees them all.
// The index owns nothing. Descriptors are handed around by pointer only and cannot be
// copied.
#pragma once

#include <list>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class MvObject;

class MvObjectClass {
 public:
  MvObjectClass();
  MvObjectClass(const MvObjectClass&) = delete;
  MvObjectClass& operator=(const MvObjectClass&) = delete;
  // Frees the prototype; the children are not freed here (Destroy does that).
  virtual ~MvObjectClass();

  // Registers this descriptor under name with the given parent name: "MvObject" becomes
  // the root (unless there is one already, when it enters nowhere); any other name is
  // appended to the loose list and linked by the next BuildHierarchy.
  void AddClass(const char* name, const char* parentName);
  // Links loose descriptors below their parents, earliest registered first, until
  // nothing more can be linked. A descriptor whose name is already in the tree is taken
  // out of the loose list and kept aside (its class's gpDesc still refers to it).
  static void BuildHierarchy();

  // True when a direct child has exactly this name.
  bool IsChild(std::string name) const;
  // The class of that name anywhere in the tree, searched from the root whatever
  // descriptor it is called on; null for a null name or when there is no root.
  static MvObjectClass* Get(const char* name);
  // The class of that name in this descriptor's subtree (depth first, a descriptor
  // before its children), or null.
  MvObjectClass* Get(std::string name);

  const std::string& GetName() const { return name; }
  MvObjectClass* GetParent() { return parent; }
  // Appends the descendants level + 1 generations below this one, grouped by child.
  void GetChildrenAtLevel(int level, std::vector<MvObjectClass*>& result);
  // Adds this descriptor and all its descendants.
  void GetSubSequentChildren(std::set<MvObjectClass*>& result);

  // True when this class or one of its registered ancestors has the other's name.
  bool IsA(const MvObjectClass* other) const;
  // True only when this class has the other's name.
  bool IsKindOf(const MvObjectClass* other) const;

  // A new default object of the class (the prototype's Make), owned by the caller; null
  // without a prototype.
  MvObject* CreateMvObject();
  // The prototype, owned by this descriptor; null until set.
  MvObject* GetPrototype() { return prototype.get(); }
  // Takes ownership of the prototype, replacing (and freeing) any earlier one.
  void SetPrototype(MvObject* object);
  // Where the class keeps its pointer to this descriptor: DestroyClasses clears it, so a
  // class never keeps a pointer to a freed descriptor and can register again afterwards.
  void SetDescriptorSlot(MvObjectClass** slot) { descriptorSlot = slot; }

  // Frees every descriptor of the registry and empties it: the tree, the loose list and
  // the descriptors set aside as duplicates. Every class's gpDesc becomes null.
  static void DestroyClasses();

 protected:
  // Links other below this one and enters it in the index. The caller has made sure
  // that no class of other's name is linked yet.
  void AddChild(MvObjectClass* other);
  // Frees every descendant, deepest first along each branch; this one stays.
  void Destroy();

  static MvObjectClass* pMainObject;
  static std::list<MvObjectClass*> looseClasses;

 private:
  // Descriptors that BuildHierarchy found under a name already linked; their classes'
  // gpDesc still point at them, so they live until DestroyClasses.
  static std::vector<MvObjectClass*> duplicateClasses;

  // Frees a descriptor that has left the registry and clears its class's slot.
  static void Discard(MvObjectClass* descriptor);
  // The linked descriptor of that name, or null.
  static MvObjectClass* Linked(std::string_view className);
  // True for the root and every descriptor below it.
  bool IsLinked() const { return parent != nullptr || this == pMainObject; }

  // Hashes std::string keys and std::string_view probes alike, so a look-up by a
  // zero-terminated name makes no string.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
  };
  // Name to linked descriptor (not owned).
  static std::unordered_map<std::string, MvObjectClass*, NameHash, std::equal_to<>> linkedByName;

  std::string name;
  std::string parentName;
  std::unique_ptr<MvObject> prototype;
  MvObjectClass* parent = nullptr;
  std::vector<MvObjectClass*> children;  // owned: freed by Destroy
  MvObjectClass** descriptorSlot = nullptr;
};
