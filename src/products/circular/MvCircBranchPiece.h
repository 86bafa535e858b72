// What the circular tees, crosses and saddles share. The main run lies on the local x axis,
// joint 0 (the inlet) at -length/2 facing -x and joint 2 (the outlet) at +length/2
// facing +x, both with y axis +y; the branches lie in the x-y plane, on the +y side
// (a cross mirrors its second branch to the -y side). Every joint is male.
#pragma once

#include <span>
#include <string_view>

#include "acge/AcGePoint3d.h"
#include "catalogue/MvCatalogueCodes.h"
#include "joint/MvJointPList.h"

class MvCircDim;
class MvJoint;
class MvProduct;
class MvProductTable;

// A branch angle whose cosine is below this leaves the main axis square: the leg
// lengths divide by no cosine.
inline constexpr double kCircAlongTheMainAxis = 1e-9;

// Joints 0 and 2 of a main run of that length.
void PlaceCircMainRun(MvJointPList& joints, const MvCircDim& inlet, const MvCircDim& outlet, double length);

// A branch joint at origin whose axis leaves the main axis at angle (radians): x axis
// (cos a, sin a, 0), y axis (cos(a + pi/2), sin(a + pi/2), 0); mirrored, both with y
// negated (the -y side).
void PlaceCircBranch(MvJoint* joint, const MvCircDim& section, const AcGePoint3d& origin, double angle,
                     bool mirrored);

// Where the 45-degree branch axis of the older 45-degree tees and crosses leaves the
// main axis: half the inlet diameter before the middle.
AcGePoint3d Circ45BranchStart(const MvCircDim& inlet);
// Their branch joint, reach along the 45-degree axis from its start, facing (1, 1, 0)
// with y axis (-1, 1, 0); mirrored to the -y side, facing (1, -1, 0) with y axis
// (1, 1, 0). The directions are not normalised.
void PlaceCirc45Branch(MvJoint* joint, const MvCircDim& inlet, const MvCircDim& section, double reach,
                       bool mirrored);

// The joints of a saddle: joint 0 the seat (a grasp of the duct it sits on), joint 1
// the male branch outlet.
void MakeCircSaddleJoints(MvJointPList& joints);
// A saddle's seat at x along a duct of that diameter: a quarter of the diameter above
// the axis, facing it (-y), y axis +x.
void PlaceCircSeat(MvJoint* joint, const MvCircDim& section, double x, double ductDiameter);

// The defaults every tee and cross ends with: a right angle, a main run of twice the
// inlet diameter, the branch point in the middle (nearer the inlet by the inlet radius
// over tan(angle) for an oblique branch), the branch as long as the way to the branch
// point; then the discipline's tee lengths for the outer diameters of the pipe items,
// which replace all three whenever it gives them. Each measure only where it is unset
// (exactly 0), but for the discipline's.
void FinishCircTeeDefaults(MvProduct& product, double inlet, double branch, double& length, double& length3,
                           double& length4, double& angle);

// Sets value to given unless it is positive.
void DefaultUnlessPositive(double& value, double given);

// The half turn that changes the main run's ends: the placement's x axis negated (z
// with it), the connections of joints 0 and 2 swapped when a table is given.
void FlipCircMainRun(MvProduct& product, MvProductTable* table);

// Whether the installation's country is the US, whose catalogue families have rules.
bool IsUsInstallation();
// Whether the product code begins with the table's code of the role.
bool BeginsWithCodeIn(std::string_view model, std::span<const MvCatalogueCode> codes, MvCatalogueCodeRole role);
