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

#include "selector/MvResizeMeasureTable.h"

class MvContextSystem;
class MvDimension;
class MvDisciplineBase;
class MvFlatOvalDim;
class MvMeasureMap;
class MvObjectClass;
class MvProduct;
class MvProductBuilder;
class MvProjectSettings;
class MvRectDim;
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

  // --- Product creation. Every product returned is new and belongs to the caller; null
  // when none can be made. The texts are, in order: the product range (empty: the
  // current one), the joint group, the product code of a product whose product group
  // fixes range and joint group (for pipes: its nominal size), and a model chosen before.

  // The main form. A system of a piping or sewer discipline gets a product of the class
  // sized against its pipe series; otherwise the catalogue makes it: configured classes to
  // measure, the others from the first fitting product code, or to the measures when no
  // code fits. The caller's measures change: "diameter" may be added for pipes, the sized
  // measure takes the nominal size chosen, and the pipe path turns the angles into
  // radians. The system found gets its system class.
  MvProduct* NewProduct(MvObjectClass* productClass, std::map<std::string, double>& measures, std::string range,
                        std::string jointGroupName, std::string productCode, std::string model, bool nominalSize);
  // The main form over the request's map, which changes as above.
  MvProduct* NewProduct(MvObjectClass* productClass, MvMeasureMap& measures, std::string range,
                        std::string jointGroupName, std::string productCode, std::string model);
  // One size of the class's indexing measure; the size is kept as the default for later
  // pipe requests and for requests made while the current range is "Piping".
  MvProduct* NewProduct(MvObjectClass* productClass, double size, std::string range, std::string jointGroupName,
                        std::string productCode, std::string model);
  // No measures.
  MvProduct* NewProduct(MvObjectClass* productClass, std::string range, std::string jointGroupName,
                        std::string productCode, std::string model);
  // One, two or three measures; a repeated name keeps its first value. The caller's
  // values never change.
  MvProduct* NewProduct(MvObjectClass* productClass, const std::string& measure, double value, std::string range,
                        std::string jointGroupName, std::string productCode, std::string model, bool nominalSize);
  MvProduct* NewProduct(MvObjectClass* productClass, const std::string& measure1, double value1,
                        const std::string& measure2, double value2, std::string range, std::string jointGroupName,
                        std::string productCode, std::string model);
  MvProduct* NewProduct(MvObjectClass* productClass, const std::string& measure1, double value1,
                        const std::string& measure2, double value2, const std::string& measure3, double value3,
                        std::string range, std::string jointGroupName, std::string productCode, std::string model);
  // A circular bend of exactly the angle (degrees) in the catalogue diameter that a
  // straight of the diameter gets: the catalogue's bend when it has that angle, else a
  // special bend (maker "SPECIAL", model "SpecBend") made from the nearest catalogue bend.
  MvProduct* NewCircBend(double diameter, double angle, std::string jointGroupName);

  // --- Resizing: a new product of the old one's kind with new cross-section sizes, from
  // the catalogue through the creation above (the current range applies), placed where
  // the old one is, centre on centre. The old product is not changed; the new one
  // belongs to the caller; null when the kind is not resized, nothing fits or the
  // selector has no catalogue. Every size grows by twice the lining of the old
  // product's range first.

  // Circular sizes. Below 0, jointIndex asks for size1 as the main size and size2 as the
  // branch size; at a joint, size1 is that joint's size (joints 1 and 3 are branches)
  // and the other size stays. The recorded model ("AERODUX", "SEL_MODEL") is passed on
  // and kept. The flag has no effect. A grille saddle and a rectangular tap on a duct are
  // not replaced: they take the diameter of a catalogue straight of size1 themselves and
  // the answer is null. A tap section is asked with its own parameters and null when
  // its smallest duct diameter exceeds size1; a flexible duct keeps its control points
  // (one of several segments its points and end directions) and a wall duct is stretched
  // over the old extrusion.
  MvProduct* ResizeProduct(MvProduct* product, double size1, double size2, int jointIndex, bool flag);
  MvProduct* ResizeProduct(MvProduct* product, double size1, double size2, bool flag);
  // The size at one joint.
  MvProduct* ResizeProduct(MvProduct* product, int jointIndex, double size);
  // A circular branch fitting resized with the kept products (those resized together):
  // an end takes the new main or branch size when the product connected there is kept,
  // else a circular end keeps its diameter. Null for other kinds and when no connection
  // leads to a kept product. The old length is kept too.
  MvProduct* ResizeProduct(MvProduct* product, const MvKeptProducts& kept, double mainSize, double branchSize);
  // To a cross-section dimension. A circular one goes to the two-size form with the
  // second dimension's diameter (null when the second is not circular). A rectangular or
  // flat-oval section, the first dimension only, goes into the parameters the resize
  // tables name for the class (height and width exchanged for a rectangular product
  // whose cross axis stands vertical); a flat-oval width the range's dimension table does
  // not list for the height gives null, and the lining is added to the main parameters
  // unless the end leads to a kept product. "b" of a branch and "l" of a tee are asked
  // as 0. The placement and the centre are kept.
  MvProduct* ResizeProduct(MvProduct* product, const MvKeptProducts& kept, MvDimension& dimension,
                           MvDimension& second, int endIndex, bool flag);
  MvProduct* ResizeProduct(MvProduct* product, const MvKeptProducts& kept, MvDimension& dimension,
                           MvDimension& second, bool flag);
  // A tee resized joint by joint: size1 for the main joints (0, else 2), size2 for the
  // branch, each only where the neighbour is not kept (and for flat-oval tees where the
  // range's dimension table lists the size; the lining added). Circular sizes go to the
  // branch-fitting form above. Flat-oval tees (a circular branch untouched) and
  // rectangular tees only; asked of the catalogue only when some neighbour is kept; the
  // placement, length and centre are kept, the recorded model is not.
  MvProduct* ResizeProductKeepOutlet(MvProduct* product, const MvKeptProducts& kept, MvDimension& size1,
                                     MvDimension& size2);
  // The joint steps of the resizes above, on the request's measures. Writes a flat-oval size (with the lining) into the rows of the product's class:
  // false when the range's dimension table lacks the width for the height or the joint
  // is missing; true, writing nothing, when the joint leads to a kept product.
  bool ApplyFlatOvalJointSize(MvProduct* product, std::map<std::string, double>& data, const MvMeasurePairs& pairs,
                              const MvKeptProducts& kept, int jointIndex, const MvFlatOvalDim& size);
  // Writes a rectangular size into the rows of the product's class and answers false;
  // false without a joint there, true without writing towards a kept product.
  static bool ApplyRectJointSize(MvProduct* product, std::map<std::string, double>& data, const MvMeasurePairs& pairs,
                                 const MvKeptProducts& kept, int jointIndex, const MvRectDim& size);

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
  // Twice the lining thickness of the product's range.
  double LiningAllowance(const MvProduct* product) const;
  // The old product's situation and centre (and length, when asked) for the new one.
  static void TakePlacement(MvProduct* product, MvProduct* resized, bool keepLength);
  // The catalogue's part of the main form, for ventilation and unknown systems.
  MvProduct* NewDuctProduct(MvObjectClass* productClass, std::map<std::string, double>& measures, std::string range,
                            std::string jointGroupName, const std::string& productCode, const std::string& model);
  // The piping and sewer part of the main form, for the system and its discipline.
  MvProduct* NewSystemPipeProduct(MvObjectClass* productClass, std::map<std::string, double>& measures,
                                  MvContextSystem& system, MvDisciplineBase& discipline, const std::string& range,
                                  const std::string& jointGroupName, const std::string& productCode, bool nominalSize);
  // The US installation's composition of a product code from the model's prefix and the
  // inner diameters; null when it makes none.
  MvProduct* ComposeByModel(std::map<std::string, double>& measures, const std::string& range,
                            const std::string& group, const MvSelectorJointGroup& jointGroup);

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

// A product of the class sized against a pipe series, for a discipline that is not
// ventilation (null for one that is): the global pipe series when a global series name is
// set, else the series of that name (none without settings). The size is "diameter1",
// else "diameter", of the measures: the nominal size (or outer diameter) equal to it, else
// the next larger one. When the size is missing and a product code names the present size,
// the user is asked (unless silent) whether to take the larger one; Cancel keeps the
// product code's size. The size taken replaces the measure; the product gets the series
// name as model, the size as product code ("larger-smaller" for a reducer), the item's
// material and roughness, the angles in radians and pipe ends. Null without a series, a
// measure to size, a registered class, or for an empty series. The range and joint group
// are not used.
MvProduct* NewPipeProduct(MvDisciplineBase* discipline, MvProductBuilder* catalogue, MvObjectClass* productClass,
                          std::map<std::string, double>& measures, const std::string& range,
                          const std::string& jointGroupName, const std::string& productCode,
                          const std::string& pipeSerieName, MvProjectSettings* settings, bool nominalSize, bool silent);

// The prefix of a model or product code in the US composition: the text before its
// first "- ", the whole text when it has none.
std::string ModelPrefix(const std::string& text);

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
