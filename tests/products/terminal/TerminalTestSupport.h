// What the terminal tests share: the record items after the product part, the box
// around a terminal's body, the placements of its chain's links, and a fixture with the
// registered classes.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "acge/AcGePoint3d.h"
#include "util/MvSituation.h"

class MvProduct;
class VTerminal;

namespace terminal_test {

// A suite whose products are made and read by their registered classes.
class RegisteredClassesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
};

// The point lies on the expected one (within 1e-9); where names the case.
void ExpectPoint(const AcGePoint3d& actual, const AcGePoint3d& expected, const std::string& where = "");

// The record of the product as the DWG filer writes it, and the part of it that follows
// the product part (VProduct's record).
std::string DwgRecord(MvProduct& product);
std::string ItemsAfterProductPart(MvProduct& product);
// A new product of the class read from the record bytes.
std::unique_ptr<MvProduct> ReadDwgRecord(const char* className, const std::string& bytes);
// The record bytes read into the product as it stands (its joints kept where the
// record's joint list allows).
void ReadDwgRecordInto(MvProduct& product, const std::string& bytes);

// A record of the version: the product part with those hard joint classes (from version
// 12 on; see kit::WriteProductPrefix), then the items.
std::string RecordOf(int version, const std::vector<const char*>& hardJoints, const std::string& items);
// The flow controller's part of a record of the version with its defaults, and that part
// followed by the terminal's fields of the version at their defaults (silent bands, no
// k-factor, a limit of 35 dB(A), no category).
std::string FlowControlerPartOf(int version);
std::string TerminalPartOf(int version);

// The box around the vertices of the body the body entry builds for the product; false
// when it builds none.
bool BodyBox(MvProduct& product, AcGePoint3d& minimum, AcGePoint3d& maximum);

// The placements of the links of the terminal's graphical chain, in chain order.
std::vector<MvSituation> LinkPlacements(VTerminal& terminal);

}  // namespace terminal_test
