// Splits one product's centre line into straight sub-sections: the pieces between its
// joints, its centre and the junctions where a branch meets the main run.
//
// CreateSubSections splits by geometry alone (the plan outlines draw one line per piece);
// CreateSubSectionsForCalc and CreateSubSectionsForCalcDim split as seen from one entry
// joint, for the pressure and sound calculation of the suite's other modules. Every call
// works on world copies of the product's joints (MvProduct::GetGlobalJoint) and never
// changes the product.
//
// Ownership: the creator owns the joint copies of its working list and the sub-sections
// it holds. A creation call with a result list hands every piece over to the caller, who
// deletes the whole result together (the pieces point at each other); without one the
// pieces stay held until the next call or the creator's end. Copying is deleted.
#pragma once

#include <vector>

#include "acge/AcGePoint3d.h"
#include "joint/MvJointPList.h"

class MvJoint;
class MvProduct;
class MvSubSection;
struct MvSubSectionEnd;

class MvSubSectionCreator {
 public:
  // The flag is accepted for the callers that pass one; it changes nothing.
  explicit MvSubSectionCreator(bool flag = false);
  MvSubSectionCreator(const MvSubSectionCreator&) = delete;
  MvSubSectionCreator& operator=(const MvSubSectionCreator&) = delete;
  virtual ~MvSubSectionCreator();

  // Main runs first (the facing pair of hard joints, or a hard joint alone to the centre
  // with singleJointToCentre), then branches onto them, then legs that meet inside the
  // product, then the branches left. product must not be null; result may be.
  void CreateSubSections(MvProduct* product, std::vector<MvSubSection*>* result, bool singleJointToCentre);
  // As seen from entryJoint: star products (one joint, air handlers, dynamic-geometry
  // products) get one piece per joint to the centre, the others one leg from the entry to
  // every joint, soft joints of a stretchable product branching off its legs, and a
  // terminal path to the placement of register sections and rectangular grilles. An
  // entryJoint the product does not have gives no sub-sections.
  void CreateSubSectionsForCalc(MvProduct* product, std::vector<MvSubSection*>* result, int entryJoint,
                                bool singleJointToCentre);
  // As seen from entryJoint, with the cross-sections of the joints: the main run between
  // the product's insert joints, split where every other joint branches off; plenum
  // chambers from joint 2 to every higher joint. The main run and the plenum outlets
  // take hard joints only, except on end caps, so a product with joints but no hard joint
  // (an end cap aside) gives none, as does an entryJoint the product does not have.
  void CreateSubSectionsForCalcDim(MvProduct* product, std::vector<MvSubSection*>* result, int entryJoint,
                                   bool singleJointToCentre);

  // The pieces held, in creation order.
  const std::vector<MvSubSection*>& GetSubSections() const { return subSections; }

 protected:
  // The rules. Each returns true when it made at least one sub-section; the looping
  // ones are repeated until they answer false. A joint a rule uses up is deleted and its
  // entry left empty; every rule skips empty entries.

  // The facing pair (or, with singleJointToCentre, a single joint to centre).
  bool CreateMainSubSectionI(AcGePoint3d centre, bool hardOnly);
  // Two legs from the pair of joints whose inward rays pass closest, to where they meet,
  // with a third piece across the gap when they miss by more than the distance tolerance.
  bool CreateMainSubSectionII(bool bothHard);
  // One leg from the entry joint to the next joint left.
  bool CreateMainSubSectionIII(int entryJoint, bool hardOnly);
  // The joint that branches closest onto a held piece, splitting the piece at the
  // junction. A negative tolerance sets no limit on the gap.
  bool CreateBranchSubSection(double tolerance);
  // As CreateBranchSubSection, onto hard pieces only, meeting them at the point of the
  // piece nearest to the joint.
  bool CreateBranchSubSectionForStraight(double tolerance);
  // Splits piece at breakPoint into piece (start to breakPoint) and a new piece
  // (breakPoint to end), which is held and answered; null, nothing changed, when
  // breakPoint is within the distance tolerance of start or end.
  MvSubSection* BreakUp(MvSubSection* piece, AcGePoint3d breakPoint, AcGePoint3d start, AcGePoint3d end);
  // Deletes the held pieces.
  void ClearSubSections();
  // Makes neighbours of every two held pieces with ends closer than the distance tolerance.
  void ConnectSubSections();
  static void ConnectSubSections(MvSubSection* a, MvSubSection* b);

  // Replaces the working list with world copies of the product's joints.
  void LoadJoints(const MvProduct* product);
  // Deletes the joint copies left and empties the working list.
  void DeleteJoints();

  // World copies of the product's joints under their indices; owned.
  MvJointPList joints;
  std::vector<MvSubSection*> subSections;
  bool singleJointToCentre = false;

 private:
  // The start of every creation call (the held pieces deleted, the joint copies loaded)
  // and its end (neighbours connected, the copies deleted, the pieces handed over).
  void Begin(MvProduct* product, bool singleToCentre);
  void Finish(MvProduct* product, std::vector<MvSubSection*>* result);
  // The working copy at index, null for an empty or missing entry.
  MvJoint* JointAt(int index) const;
  // Deletes the copy at an existing index and leaves its entry empty.
  void UseUp(int index);
  // A new held piece made from joint, running from first to second.
  MvSubSection* Append(const MvJoint& joint, const MvSubSectionEnd& first, const MvSubSectionEnd& second);
  MvSubSection* Append(const MvSubSection& from, const MvSubSectionEnd& first, const MvSubSectionEnd& second);
  // Takes the new piece made over, running from first to second, and answers it.
  MvSubSection* Hold(MvSubSection* made, const MvSubSectionEnd& first, const MvSubSectionEnd& second);
  bool CreateBranch(double tolerance, bool ontoStraight);
  // The piece from the entry joint to the product's placement, on register sections and
  // rectangular grilles entered at a hard joint.
  void AppendTerminalPath(MvProduct* product, int entryJoint);
  // The main run between the insert joints and its branches (CreateSubSectionsForCalcDim).
  void CreateMainRun(MvProduct* product, bool hardOnly);
};
