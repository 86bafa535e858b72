// The product selector: turns requests for products (a class, measures, a product range
// and a joint group) into catalogue products and resizes products, through a selection
// index built from the catalogue on demand. The one selector is made by the workspace
// over the workspace's catalogue.
//
// The selection index: for each (product range, class name) an inner map from joint
// group name to a joint group. The selector owns every inner map and joint group; an
// inner entry may hold no joint group (the piping entries). Neither the catalogue nor
// the project settings are owned.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class MvDisciplineBase;
class MvObjectClass;
class MvProduct;
class MvProductBuilder;
class MvProjectSettings;
class MvSelectorJointGroup;
class MvSelectorMeasureIndex;

class MvSelector {
 public:
  using JointGroups = std::map<std::string, MvSelectorJointGroup*>;
  using Key = std::pair<std::string, std::string>;  // (product range, class name)

  explicit MvSelector(MvProductBuilder* builder);
  ~MvSelector();
  // The index is owned; member-wise copies would release it twice.
  MvSelector(const MvSelector&) = delete;
  MvSelector& operator=(const MvSelector&) = delete;

  std::string GetCurrent() const { return current; }
  std::string GetSystem() const { return system; }
  std::string GetSystemType() const { return systemType; }
  void SetCurrent(const std::string& range) { current = range; }
  void SetSystem(const std::string& name) { system = name; }
  void SetSystemType(const std::string& type) { systemType = type; }
  void SetProjectSettingsForSelection(MvProjectSettings* settings) { pSettings = settings; }
  MvProjectSettings* GetProjectSettingsForSelection() const { return pSettings; }
  void setSilentFlag(bool silent) { silentFlag = silent; }
  bool GetSilentFlag() const { return silentFlag; }
  MvProductBuilder* GetBuilder() const { return pBuilder; }

  // Enters the joint group (which the selector then owns) under (range, class, joint
  // group name); a name that is taken keeps its joint group, and the one passed stays
  // the caller's.
  void addMvSelectorJointGroup(const std::string& range, const std::string& className,
                               const std::string& jointGroupName, MvSelectorJointGroup* jointGroup);
  // The joint group of (range, class, joint group name); an empty name gives the first
  // entry (lowest name). Null when there is none.
  MvSelectorJointGroup* getSelectorJointGroup(const std::string& range, const std::string& className,
                                              const std::string& jointGroupName) const;

  // Indexes one value of one size (code): under the measure in the joint group of (range,
  // class, joint group name), made when missing, and in the group's sub-index of the
  // size's product id (not without a catalogue). Nothing is indexed when the name is
  // held by an entry without a joint group (the piping entries).
  void addMeasure(const std::string& range, const std::string& className, const std::string& jointGroupName,
                  const std::string& measure, double value, const std::string& code);

  // The product id of the first size of the joint group of (range, class, joint group
  // name); empty when there is no such joint group. The text is not used.
  std::string getProductGroupName(MvObjectClass* productClass, const std::string& range,
                                  const std::string& jointGroupName, const std::string& text) const;

  // Indexes, for (range, class), the catalogue values of the requested measures that the
  // joint group of the name (an empty name: the first) has not indexed yet. Every joint
  // group of the class's priority products in the range is filled in the one call, the
  // sizes by ascending group priority, then product id, then catalogue order; products
  // of priority 0 or less are never indexed.
  void InitializeIndices(MvObjectClass* productClass, std::map<std::string, double>& measures, std::string range,
                         std::string jointGroupName);
  // Drops the index entries of these (range, class) keys; the next request rebuilds them.
  void InitializeIndices(std::vector<Key>& keys);
  // Changes nothing.
  void InitializeIndices(std::set<Key>& keys);
  // Keeps every entry and adds the piping entries.
  void InitializeIndices();
  // Enters, under the range "Piping", an entry without a joint group for every concrete
  // product class.
  void InitializePipingIndices();
  // Narrows the candidates measure by measure (names ascending): appends what the first
  // measure's value search gives, then, when there are more than one, keeps of them what
  // each further measure's search gives. Nothing happens without an index or measures.
  void FindProductCodes(std::map<std::string, double>& measures, const MvSelectorMeasureIndex* index, bool exactOnly,
                        std::vector<std::string>& codes) const;

  // Pipe systems join through pipe ends: every circular male, female and grasp joint of
  // the product becomes a pipe end of the discipline's system type (none without a
  // discipline) at its situation and diameter. Nothing for a null product.
  static void ReplaceCircJointsByPipeEnds(MvDisciplineBase* discipline, MvProduct* product);

  // Releases the whole selection index.
  void Clear();
  // Releases the index entries of these keys; keys without an entry are skipped.
  void Clear(std::set<Key> keys);

  const std::map<Key, std::unique_ptr<JointGroups>>& GetIndex() const { return jointGroupIndex; }

 private:
  static void Release(JointGroups& groups);

  MvProjectSettings* pSettings = nullptr;  // not owned
  // The size given to the latest one-size request; 0 until there has been one.
  double lastSize = 0.0;
  std::map<Key, std::unique_ptr<JointGroups>> jointGroupIndex;  // joint groups owned
  std::string current;
  std::string system;
  std::string systemType;
  MvProductBuilder* pBuilder;  // not owned
  bool silentFlag = false;
};

// Whether the range offers the class in the joint group: a named joint group is looked
// up in the catalogue's records, and when records offer it only in other ranges the
// answer is false with foundRange the last of them; otherwise RangeFitsClass answers.
bool RangeFitsJointGroup(const MvProductBuilder& catalogue, const std::string& className, const std::string& range,
                         const std::string& jointGroupName, std::string& foundRange);
// Whether the range is among the class's ranges (rangesPerClass: class name -> range,
// the catalogue's prioritySets); foundRange becomes the class's first range. A flat-oval
// class is offered, besides, in the two flat-oval double-wall series, named in any
// letter case.
bool RangeFitsClass(const std::multimap<std::string, std::string>& rangesPerClass, const std::string& className,
                    const std::string& range, std::string& foundRange);
