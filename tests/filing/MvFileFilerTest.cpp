/*
 * Checks the byte layout of typed values in a file, how they are read back, and how a write takes
 * the place of its target. Written values go to a temporary file in the target's folder, which
 * replaces the target when the filer is closed, destroyed or given another file to open. After a
 * failed or discarded write the old target stays and the temporary file is removed. Unlike in the
 * copy filer, a failure sticks: the reads and writes after it on the same filer fail too, so many
 * tests take a new filer for each case.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>

#include "support/TestSupport.h"
#include "filing/MvFileFiler.h"

namespace fs = std::filesystem;
using aerodux::test::ReadFileBytes;
using aerodux::test::TempDir;
using aerodux::test::WriteFileBytes;

namespace {

// Gives two digits for each byte, high half first, so 0xE0 becomes "E0". The loop variable is
// unsigned because a negative char would shift to a negative index into the digit table.
std::string Hex(const std::string& bytes) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (unsigned char c : bytes) {
    text += kDigits[c >> 4];
    text += kDigits[c & 15];
  }
  return text;
}

// Taking ints lets a list mix character literals with values above 127, which a list of signed
// chars would reject as narrowing. The cast keeps the low eight bits of each.
std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int v : values) bytes += static_cast<char>(v);
  return bytes;
}

// The files other than the target in a folder: the temporary files of a write.
std::vector<std::string> OtherFiles(const fs::path& folder, const std::string& target) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename() != target) names.push_back(entry.path().filename().string());
  }
  return names;
}

class MvFileFilerTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return (dir / name).string(); }
  // The test framework builds a new fixture object for each test, so each one works in its own
  // folder and checks on leftover files aren't disturbed by other tests.
  TempDir dir;
};

TEST_F(MvFileFilerTest, TheWorkedExampleWritesTheseBytesAndReadsBack) {
  const std::string path = Path("example.bin");
  {
    MvFileFiler filer;
    ASSERT_EQ(filer.SetFileName(path.c_str(), MvFileFiler::eWrite), MvDef::eOk);
    EXPECT_EQ(filer.WriteItem(1), MvDef::eOk);
    EXPECT_EQ(filer.WriteItem(true), MvDef::eOk);
    EXPECT_EQ(filer.WriteItem(0.5), MvDef::eOk);
    EXPECT_EQ(filer.WriteItem("abc"), MvDef::eOk);
    filer.Close();
    // The status is asked for after Close because replacing the target is part of the write and
    // can still fail there.
    EXPECT_EQ(filer.Status(), MvDef::eOk);
  }
  // Numbers are stored little-endian and a boolean takes four bytes like an int. The double 0.5 is
  // 0x3FE0000000000000, hence the trailing E03F. The text's count of 4 covers three letters and
  // the closing zero.
  EXPECT_EQ(Hex(ReadFileBytes(path)), "01000000" "01000000" "000000000000E03F" "04000000" "61626300");
  MvFileFiler filer;
  ASSERT_EQ(filer.SetFileName(path.c_str(), MvFileFiler::eRead), MvDef::eOk);
  int i = 0;
  bool b = false;
  double d = 0;
  std::string s;
  EXPECT_EQ(filer.ReadInt(&i), MvDef::eOk);
  EXPECT_EQ(filer.ReadBoolean(&b), MvDef::eOk);
  EXPECT_EQ(filer.ReadDouble(&d), MvDef::eOk);
  EXPECT_EQ(filer.ReadString(&s), MvDef::eOk);
  EXPECT_EQ(i, 1);
  EXPECT_TRUE(b);
  EXPECT_EQ(d, 0.5);
  EXPECT_EQ(s, "abc");
}

TEST_F(MvFileFilerTest, EveryKindRoundTrips) {
  const std::string path = Path("kinds.bin");
  const MvSituation situation(AcGePoint3d(1, 2, 3), AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0));
  {
    // The block ends before the size is taken, because without a Close call it is the filer's
    // destructor that puts the finished file in place.
    MvFileFiler filer;
    filer.SetFileName(path.c_str(), MvFileFiler::eWrite);
    filer.WriteClassHeader("MvProductFile");
    filer.WriteInt(-3);
    filer.WriteULong(0xFFFFFFFFu);
    filer.WritePoint(AcGePoint3d(-1, 0.25, 9));
    filer.WriteVector(AcGeVector3d(0, -1, 0));
    filer.WriteSituation(situation);
    filer.WriteCircDim(MvCircDim(250));
    filer.WriteRectDim(MvRectDim(300, 500));
    filer.WriteFlatOvalDim(MvFlatOvalDim(100, 400));
  }
  // The class header is stored as a text: a 4-byte count, then 13 characters and a zero. Points
  // and vectors take three doubles, a situation three such triples (72 bytes), the circular
  // dimension one double and the other two dimensions two each, 186 bytes in total.
  EXPECT_EQ(ReadFileBytes(path).size(), 4u + 14 + 4 + 4 + 24 + 24 + 72 + 8 + 16 + 16);
  MvFileFiler filer;
  filer.SetFileName(path.c_str(), MvFileFiler::eRead);
  std::string header;
  int i = 0;
  std::uint32_t u = 0;
  AcGePoint3d p;
  AcGeVector3d v;
  MvSituation s;
  MvCircDim circ;
  MvRectDim rect;
  MvFlatOvalDim oval;
  filer.ReadClassHeader(header);
  filer.ReadInt(&i);
  filer.ReadULong(&u);
  filer.ReadPoint(&p);
  filer.ReadVector(&v);
  filer.ReadSituation(&s);
  filer.ReadCircDim(&circ);
  filer.ReadRectDim(&rect);
  // Checking the last read alone is enough: since a failure sticks, an error in any read before it
  // would show up here.
  EXPECT_EQ(filer.ReadFlatOvalDim(&oval), MvDef::eOk);
  EXPECT_EQ(header, "MvProductFile");
  EXPECT_EQ(i, -3);
  EXPECT_EQ(u, 0xFFFFFFFFu);
  EXPECT_EQ(p.y, 0.25);
  EXPECT_EQ(v.y, -1.0);
  EXPECT_EQ(s.origin.z, 3.0);
  EXPECT_EQ(s.xAxis.z, 1.0);
  EXPECT_EQ(s.yAxis.x, 1.0);
  EXPECT_EQ(circ.GetWidth(), 250.0);
  EXPECT_EQ(rect.GetHeight(), 300.0);
  EXPECT_EQ(rect.GetWidth(), 500.0);
  EXPECT_EQ(oval.GetHeight(), 100.0);
  EXPECT_EQ(oval.GetWidth(), 400.0);
}

TEST_F(MvFileFilerTest, ARectDimIsStoredHeightFirst) {
  const std::string path = Path("rect.bin");
  {
    MvFileFiler filer;
    filer.SetFileName(path.c_str(), MvFileFiler::eWrite);
    filer.WriteItem(MvRectDim(300, 500));
  }
  // 300 is 0x4072C00000000000 and 500 is 0x407F400000000000, so the first eight bytes are the
  // height. Swapping the two fields would still round-trip, which is why the raw bytes are
  // compared.
  EXPECT_EQ(Hex(ReadFileBytes(path)), "0000000000C07240" "0000000000407F40");
}

TEST_F(MvFileFilerTest, StoredTextsReadByTheirCount) {
  struct Case {
    const char* label;
    std::string bytes;
    MvDef::ErrorStatus status;
    std::string text;  // the target starts as "old"
  };
  // The count decides how many bytes are taken, and the first zero among them ends the text.
  // 0x0F4240 is 1000000, one above the largest count a write produces. 0x0F423F is 999999, which
  // is within that limit but fails because only two bytes follow. On failure, and for a count of
  // 0, the target keeps its old text.
  const Case cases[] = {
      {"empty text", Bytes({1, 0, 0, 0, 0}), MvDef::eOk, ""},
      {"count 0 keeps the target", Bytes({0, 0, 0, 0}), MvDef::eOk, "old"},
      {"ends at the first zero", Bytes({4, 0, 0, 0, 'a', 0, 'b', 0}), MvDef::eOk, "a"},
      {"no zero at all", Bytes({2, 0, 0, 0, 'h', 'i'}), MvDef::eOk, "hi"},
      {"count 1000000", Bytes({0x40, 0x42, 0x0F, 0}), MvDef::eFilerError, "old"},
      {"count beyond the file", Bytes({0x3F, 0x42, 0x0F, 0, 'a', 0}), MvDef::eFilerError, "old"},
      {"count cut short", Bytes({1, 0}), MvDef::eFilerError, "old"},
  };
  for (const Case& c : cases) {
    const std::string path = Path("text.bin");
    WriteFileBytes(path, c.bytes);
    MvFileFiler filer;
    ASSERT_EQ(filer.SetFileName(path.c_str(), MvFileFiler::eRead), MvDef::eOk);
    std::string text = "old";
    EXPECT_EQ(filer.ReadString(&text), c.status) << c.label;
    EXPECT_EQ(text, c.text) << c.label;
  }
}

TEST_F(MvFileFilerTest, AnEmptyTextIsStoredAsCountOneAndAZero) {
  const std::string path = Path("empty.bin");
  {
    MvFileFiler filer;
    filer.SetFileName(path.c_str(), MvFileFiler::eWrite);
    filer.WriteString("");
  }
  // The count includes the closing zero, so an empty text has count 1. A count of 0 means
  // something else to the reader: it leaves the target as it was.
  EXPECT_EQ(Hex(ReadFileBytes(path)), "0100000000");
}

TEST_F(MvFileFilerTest, AStoredBooleanOtherThanOneReadsTrue) {
  const std::string path = Path("bool.bin");
  WriteFileBytes(path, Bytes({2, 0, 0, 0, 0, 0, 0, 0}));
  MvFileFiler filer;
  filer.SetFileName(path.c_str(), MvFileFiler::eRead);
  // Both targets start with the opposite of the expected value, so a read that left them alone
  // would be noticed.
  bool first = false;
  bool second = true;
  filer.ReadBoolean(&first);
  filer.ReadBoolean(&second);
  EXPECT_TRUE(first);
  EXPECT_FALSE(second);
}

TEST_F(MvFileFilerTest, ReadingPastTheEndFailsForGood) {
  const std::string path = Path("short.bin");
  // After the int 7 only two bytes are left, too few for the eight of a double. The text and
  // boolean reads below then fail because of that first error and leave their targets alone.
  WriteFileBytes(path, Bytes({7, 0, 0, 0, 1, 2}));
  MvFileFiler filer;
  filer.SetFileName(path.c_str(), MvFileFiler::eRead);
  int i = 0;
  EXPECT_EQ(filer.ReadInt(&i), MvDef::eOk);
  EXPECT_EQ(i, 7);
  double d = 0;
  EXPECT_EQ(filer.ReadDouble(&d), MvDef::eFilerError);
  std::string s = "kept";
  bool b = true;
  EXPECT_EQ(filer.ReadString(&s), MvDef::eFilerError);
  EXPECT_EQ(filer.ReadBoolean(&b), MvDef::eFilerError);
  EXPECT_EQ(s, "kept");
  EXPECT_TRUE(b);
  EXPECT_EQ(filer.WriteInt(1), MvDef::eFilerError);
}

TEST_F(MvFileFilerTest, OpeningRefusesBadArgumentsAndMissingFiles) {
  MvFileFiler filer;
  EXPECT_EQ(filer.SetFileName("", MvFileFiler::eRead), MvDef::eInvalidArgument);
  EXPECT_EQ(filer.SetFileName(nullptr, MvFileFiler::eRead), MvDef::eInvalidArgument);
  const std::string path = Path("any.bin");
  // The value 2 is no open mode. It must be refused before anything is created on disk, which the
  // check on the path confirms.
  EXPECT_EQ(filer.SetFileName(path.c_str(), static_cast<MvFileFiler::OpenMode>(2)),
            MvDef::eInvalidArgument);
  EXPECT_FALSE(fs::exists(path));
  EXPECT_EQ(filer.SetFileName(Path("missing.bin").c_str(), MvFileFiler::eRead), MvDef::eCannotOpen);
  int i = 5;
  // A read after a failed opening repeats the opening's own status, while a write reports the
  // general filer error.
  EXPECT_EQ(filer.ReadInt(&i), MvDef::eCannotOpen);
  EXPECT_EQ(i, 5);
  EXPECT_EQ(filer.WriteInt(1), MvDef::eFilerError);
}

TEST_F(MvFileFilerTest, ValuesWithoutAnOpenFileFail) {
  MvFileFiler filer;
  int i = 0;
  EXPECT_EQ(filer.ReadInt(&i), MvDef::eFilerError);
  // A second filer is needed: on the first one the write would fail merely because the read before
  // it had failed.
  MvFileFiler writer;
  EXPECT_EQ(writer.WriteInt(1), MvDef::eFilerError);
}

// A file open for reading takes no value of any kind, and the failure stands for the
// reads after it; the file keeps its bytes.
TEST_F(MvFileFilerTest, AFileOpenForReadingTakesNoWrite) {
  const std::string path = Path("read.bin");
  WriteFileBytes(path, Bytes({7, 0, 0, 0, 8, 0, 0, 0}));
  const std::function<MvDef::ErrorStatus(MvFileFiler&)> writes[] = {
      [](MvFileFiler& f) { return f.WriteInt(1); },
      [](MvFileFiler& f) { return f.WriteULong(1); },
      [](MvFileFiler& f) { return f.WriteBoolean(true); },
      [](MvFileFiler& f) { return f.WriteDouble(1.5); },
      [](MvFileFiler& f) { return f.WritePoint(AcGePoint3d(1, 2, 3)); },
      [](MvFileFiler& f) { return f.WriteVector(AcGeVector3d(1, 0, 0)); },
      [](MvFileFiler& f) { return f.WriteString("abc"); },
  };
  for (const auto& write : writes) {
    MvFileFiler filer;
    ASSERT_EQ(filer.SetFileName(path.c_str(), MvFileFiler::eRead), MvDef::eOk);
    int first = 0;
    // Reading 7 first proves that the file is open and readable. The failed write must then be
    // what stops the second read, which would otherwise deliver 8.
    ASSERT_EQ(filer.ReadInt(&first), MvDef::eOk);
    EXPECT_EQ(write(filer), MvDef::eFilerError);
    int second = 0;
    EXPECT_EQ(filer.ReadInt(&second), MvDef::eFilerError);
    EXPECT_EQ(second, 0);
  }
  EXPECT_EQ(ReadFileBytes(path), Bytes({7, 0, 0, 0, 8, 0, 0, 0}));
}

TEST_F(MvFileFilerTest, TheTargetIsReplacedOnlyAtClose) {
  const std::string path = Path("target.qpd");
  WriteFileBytes(path, "old bytes");
  MvFileFiler filer;
  ASSERT_EQ(filer.SetFileName(path.c_str(), MvFileFiler::eWrite), MvDef::eOk);
  filer.WriteString("new");
  // The written text is only in the temporary file so far, so anyone opening the target before
  // Close still finds the old content.
  EXPECT_EQ(ReadFileBytes(path), "old bytes");
  const auto others = OtherFiles(dir.path(), "target.qpd");
  ASSERT_EQ(others.size(), 1u);
  EXPECT_TRUE(std::regex_match(
      others[0], std::regex(R"(\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\}\.qvt)")))
      << others[0];
  // The reported name includes the folder. Being in the target's own folder keeps both files on
  // one file system, where a rename can replace the target in one step.
  EXPECT_EQ(filer.GetTemporaryName(), Path(others[0]));
  filer.Close();
  EXPECT_EQ(filer.Status(), MvDef::eOk);
  EXPECT_EQ(Hex(ReadFileBytes(path)), "040000006E657700");
  EXPECT_TRUE(OtherFiles(dir.path(), "target.qpd").empty());
}

TEST_F(MvFileFilerTest, BackslashPathsWriteIntoTheSameFolder) {
  std::string path = Path("back.qpd");
  const std::size_t slash = path.rfind('/');
  // Only the last separator is changed. Here a backslash would otherwise be an ordinary character
  // in a file name, so the filer has to treat it as a separator to reach the folder.
  path[slash] = '\\';
  {
    MvFileFiler filer;
    ASSERT_EQ(filer.SetFileName(path.c_str(), MvFileFiler::eWrite), MvDef::eOk);
    // The temporary name keeps the caller's folder part as given, backslash included.
    EXPECT_EQ(filer.GetTemporaryName().substr(0, slash + 1), path.substr(0, slash + 1));
    filer.WriteInt(3);
  }
  EXPECT_EQ(Hex(ReadFileBytes(dir / "back.qpd")), "03000000");
}

TEST_F(MvFileFilerTest, ABareFileNameWritesInTheCurrentFolder) {
  const fs::path before = fs::current_path();
  // The current folder belongs to the whole process. The filer's block must end before it is
  // restored, because the bare target and temporary names are resolved against it when the file is
  // put in place.
  fs::current_path(dir.path());
  {
    MvFileFiler filer;
    ASSERT_EQ(filer.SetFileName("bare.bin", MvFileFiler::eWrite), MvDef::eOk);
    EXPECT_EQ(filer.GetTemporaryName().find_first_of("\\/"), std::string::npos);
    EXPECT_EQ(OtherFiles(dir.path(), "").size(), 1u);
    filer.WriteInt(1);
  }
  fs::current_path(before);
  EXPECT_EQ(ReadFileBytes(dir / "bare.bin").size(), 4u);
}

TEST_F(MvFileFilerTest, ATooLongTextIsRefusedAndTheTargetKept) {
  const std::string path = Path("long.qpd");
  WriteFileBytes(path, "old");
  MvFileFiler filer;
  filer.SetFileName(path.c_str(), MvFileFiler::eWrite);
  // With the closing zero this text has count 999999, the largest accepted. One letter more gives
  // 1000000, the count that reading refuses as well.
  EXPECT_EQ(filer.WriteString(std::string(999998, 'a')), MvDef::eOk);
  EXPECT_EQ(filer.WriteString(std::string(999999, 'a')), MvDef::eFilerError);
  EXPECT_EQ(filer.WriteInt(1), MvDef::eFilerError);
  // Close must not install the part that was written: the first text was accepted, but the failure
  // after it spoils the whole file.
  filer.Close();
  EXPECT_EQ(filer.Status(), MvDef::eFilerError);
  EXPECT_EQ(ReadFileBytes(path), "old");
  EXPECT_TRUE(OtherFiles(dir.path(), "long.qpd").empty());
}

TEST_F(MvFileFilerTest, AFolderThatCannotHoldTheTemporaryFileFailsAtOpening) {
  MvFileFiler filer;
  EXPECT_EQ(filer.SetFileName(Path("no-such-folder/file.qpd").c_str(), MvFileFiler::eWrite),
            MvDef::eCannotOpen);
  EXPECT_TRUE(filer.GetTemporaryName().empty());
  EXPECT_EQ(filer.WriteInt(1), MvDef::eFilerError);
  // Closing after a failed opening has nothing to finish and must not create the folder or a file.
  filer.Close();
  EXPECT_FALSE(fs::exists(dir / "no-such-folder"));
}

TEST_F(MvFileFilerTest, AWriteThatRunsOutOfSpaceLeavesTheOldTargetIntact) {
  const std::string path = Path("full.qpd");
  const std::string old(1000, 'o');
  WriteFileBytes(path, old);
  // A file-size limit stands in for a full disk: writes beyond it fail.
  std::signal(SIGXFSZ, SIG_IGN);
  // Crossing this limit raises SIGXFSZ, whose default action ends the process. With the signal
  // ignored, the write call returns an error that the filer can report.
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  // Only the soft limit is lowered, so it can be raised again without privileges. The loop below
  // writes 100000 doubles, 800000 bytes, far beyond the limit even if the filer buffers its
  // output.
  small.rlim_cur = 100000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  MvDef::ErrorStatus status = MvDef::eOk;
  {
    MvFileFiler filer;
    filer.SetFileName(path.c_str(), MvFileFiler::eWrite);
    for (int i = 0; i < 100000; ++i) filer.WriteDouble(i);
    filer.Close();
    status = filer.Status();
  }
  // The limit applies to the whole process, so it is put back before the checks and before other
  // tests write files. The status was copied out because the filer is already gone.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, SIG_DFL);
  EXPECT_EQ(status, MvDef::eFilerError);
  EXPECT_EQ(ReadFileBytes(path), old);
  EXPECT_TRUE(OtherFiles(dir.path(), "full.qpd").empty());
}

TEST_F(MvFileFilerTest, OpeningAnotherFileCompletesThePreviousWrite) {
  const std::string first = Path("first.bin");
  const std::string second = Path("second.bin");
  MvFileFiler filer;
  filer.SetFileName(first.c_str(), MvFileFiler::eWrite);
  filer.WriteInt(1);
  filer.SetFileName(second.c_str(), MvFileFiler::eWrite);
  EXPECT_EQ(Hex(ReadFileBytes(first)), "01000000");
  filer.WriteInt(2);
  // Opening for reading also completes the pending write first. Otherwise second.bin would not
  // exist yet and the opening would fail.
  filer.SetFileName(second.c_str(), MvFileFiler::eRead);
  int i = 0;
  EXPECT_EQ(filer.ReadItem(&i), MvDef::eOk);
  EXPECT_EQ(i, 2);
}

TEST_F(MvFileFilerTest, ADiscardedWriteLeavesTheTargetAndNoTemporaryFile) {
  const std::string path = Path("kept.bin");
  WriteFileBytes(path, "old");
  MvFileFiler filer;
  ASSERT_EQ(filer.SetFileName(path.c_str(), MvFileFiler::eWrite), MvDef::eOk);
  filer.WriteInt(1);
  // Discard takes effect at once, without waiting for the destructor, and leaves an error status,
  // so a dropped write can't be mistaken for a finished one.
  filer.Discard();
  EXPECT_EQ(filer.Status(), MvDef::eFilerError);
  EXPECT_EQ(ReadFileBytes(path), "old");
  EXPECT_TRUE(OtherFiles(dir.path(), "kept.bin").empty());
}

// A read streams the file through a buffer of 64 KiB: items of every size that straddle
// its end, and texts longer than the whole buffer, read as they were written.
TEST_F(MvFileFilerTest, ItemsAcrossTheReadBufferReadBack) {
  const std::string path = Path("large.bin");
  const std::string longText(200000, 'x');
  std::string zeroInside(70000, 'y');
  // The zero lies beyond the first 65536 characters, so the end of the text isn't found in one
  // buffer's worth. Reading returns 69000 characters but must consume all 70001 stored bytes, or
  // the next int would start in the wrong place.
  zeroInside[69000] = '\0';
  constexpr int kRounds = 20000;
  {
    MvFileFiler filer;
    ASSERT_EQ(filer.SetFileName(path.c_str(), MvFileFiler::eWrite), MvDef::eOk);
    // A round takes 17 to 23 bytes, depending on the text length, so the buffer's end falls at
    // changing places inside ints, doubles, counts and texts. The long texts are added in rounds
    // 1, 5001, 10001 and 15001.
    for (int i = 0; i < kRounds; ++i) {
      filer.WriteInt(i);
      filer.WriteDouble(i + 0.25);
      filer.WriteString(std::string(static_cast<std::size_t>(i % 7), 'a'));
      if (i % 5000 == 1) {
        filer.WriteString(longText);
        filer.WriteString(zeroInside);
      }
    }
    filer.Close();
    ASSERT_EQ(filer.Status(), MvDef::eOk);
  }
  MvFileFiler filer;
  ASSERT_EQ(filer.SetFileName(path.c_str(), MvFileFiler::eRead), MvDef::eOk);
  // Bytes that may already sit in the read buffer still count as remaining until a read hands them
  // out.
  EXPECT_EQ(filer.RemainingBytes(), fs::file_size(path));
  for (int i = 0; i < kRounds; ++i) {
    int n = -1;
    double d = 0;
    std::string text;
    ASSERT_EQ(filer.ReadInt(&n), MvDef::eOk) << i;
    ASSERT_EQ(filer.ReadDouble(&d), MvDef::eOk) << i;
    ASSERT_EQ(filer.ReadString(&text), MvDef::eOk) << i;
    ASSERT_EQ(n, i);
    ASSERT_EQ(d, i + 0.25);
    ASSERT_EQ(text, std::string(static_cast<std::size_t>(i % 7), 'a'));
    if (i % 5000 == 1) {
      ASSERT_EQ(filer.ReadString(&text), MvDef::eOk);
      EXPECT_EQ(text, longText);
      ASSERT_EQ(filer.ReadString(&text), MvDef::eOk);
      EXPECT_EQ(text, zeroInside.substr(0, 69000));
    }
  }
  EXPECT_TRUE(filer.AtEnd());
  EXPECT_EQ(filer.RemainingBytes(), 0u);
  int past = 0;
  EXPECT_EQ(filer.ReadInt(&past), MvDef::eFilerError);
}

// The counts are checked against the size at opening; a file cut short afterwards ends
// the read as a damaged one does, without reading what the cut left.
TEST_F(MvFileFilerTest, AFileCutShortWhileReadFailsAtTheCut) {
  const std::string path = Path("cut.bin");
  std::string bytes;
  // Each number is written as a little-endian int. Two bytes are enough because the largest,
  // 39999, is below 65536.
  for (int i = 0; i < 40000; ++i) bytes += Bytes({i & 0xFF, (i >> 8) & 0xFF, 0, 0});
  WriteFileBytes(path, bytes);
  MvFileFiler filer;
  ASSERT_EQ(filer.SetFileName(path.c_str(), MvFileFiler::eRead), MvDef::eOk);
  int value = -1;
  ASSERT_EQ(filer.ReadInt(&value), MvDef::eOk);
  // The file shrinks from 160000 to 100000 bytes, which leaves 25000 whole ints. The cut lies
  // beyond the first 64 KiB, so the reader meets it on a later refill and not in data it may
  // already hold.
  fs::resize_file(path, 100000);
  int read = 1;
  while (filer.ReadInt(&value) == MvDef::eOk) {
    ASSERT_EQ(value, read);
    ++read;
  }
  EXPECT_EQ(read, 25000);
  EXPECT_EQ(filer.Status(), MvDef::eFilerError);
  // Running out of bytes through a failure doesn't count as the end: 60000 of the bytes expected
  // at opening were never read.
  EXPECT_FALSE(filer.AtEnd());
}

// Only a regular file is read: a folder cannot be opened.
TEST_F(MvFileFilerTest, AFolderCannotBeOpenedForReading) {
  MvFileFiler filer;
  EXPECT_EQ(filer.SetFileName(dir.path().string().c_str(), MvFileFiler::eRead), MvDef::eCannotOpen);
}

TEST_F(MvFileFilerTest, TheEndIsReachedWhenEveryByteWasRead) {
  const std::string path = Path("two.bin");
  WriteFileBytes(path, Bytes({1, 0, 0, 0, 2, 0, 0, 0}));
  MvFileFiler filer;
  // With no file open the answer is false, and it is false again after Close, so callers must ask
  // while the file is still open.
  EXPECT_FALSE(filer.AtEnd());
  ASSERT_EQ(filer.SetFileName(path.c_str(), MvFileFiler::eRead), MvDef::eOk);
  int value = 0;
  filer.ReadItem(&value);
  EXPECT_FALSE(filer.AtEnd());
  filer.ReadItem(&value);
  EXPECT_TRUE(filer.AtEnd());
  filer.Close();
  EXPECT_FALSE(filer.AtEnd());
}

}  // namespace
