// A named table of the allowed sizes of a duct series: each row one allowed combination,
// each column one quantity (for flat-oval series: height, width, standard length). The
// catalogue checks sizes against it and brings a wanted value to the nearest allowed one
// not below it. A plain value; copies are independent.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "filing/MvDef.h"
#include "util/MvUtil.h"

class MvDimension;
class MvFiler;

class MvDimensionGroup {
 public:
  using Column = std::vector<double>;

  // The two flat-oval double-wall series list their standard lengths under the inner
  // sizes (2 and 4 less than the outer ones); their names are the shared series names.
  static constexpr const char* kFirstDoubleWallSeries = MvSeriesFlatOvalDoubleWall1;
  static constexpr const char* kSecondDoubleWallSeries = MvSeriesFlatOvalDoubleWall2;

  // Appends a row when it has as many values as there are columns (the first row makes
  // the columns); the value index is not updated (see Initialize).
  void AddRow(const std::vector<double>& row);
  // Rebuilds the value index from the columns.
  void Initialize();

  // Appends the distinct values of the column, ascending; nothing for a bad column.
  void GetValues(int column, std::vector<double>& out) const;
  // Replaces out with the distinct values, ascending, of the value column in the rows
  // whose key column holds exactly keyValue; empty for a bad column.
  void GetValues(int valueColumn, int keyColumn, double keyValue, std::vector<double>& out) const;
  void GetFirstValues(std::vector<double>& out) const { GetValues(0, out); }
  void GetFirstValues(double x, std::vector<double>& out) const { GetValues(0, 1, x, out); }
  void GetSecondValues(std::vector<double>& out) const { GetValues(1, out); }
  void GetSecondValues(double x, std::vector<double>& out) const { GetValues(1, 0, x, out); }
  // The first value not below x, else the last value, else x itself.
  double GetClosestValue(int column, double x) const;
  double GetClosestValue(int column, double x, const std::vector<double>& values) const;
  double GetClosestValue(int keyColumn, double keyValue, int valueColumn, double x) const;
  // The standard length of a flat-oval size; 0 for another shape, a size without a row
  // or a table without its three columns.
  double GetLength(const MvDimension* dimension) const;

  // Reads the columns: eOk, eRecordRefused for a negative count, or the filer's status
  // when a read failed (the group then keeps what was read, without a rebuilt index).
  // The version is the manager's.
  MvDef::ErrorStatus InFields(MvFiler* filer, int version);
  void OutFields(MvFiler* filer) const;

  const std::vector<Column>& GetColumns() const { return columns; }
  const std::string& GetName() const { return name; }
  void SetName(const std::string& groupName) { name = groupName; }

 private:
  // Throws the text "valueIndex out of vector" for a column the table does not have.
  void AssertValueIndexOK(int index) const;
  static void CopyFilterValues(const std::vector<double>& in, std::vector<double>& out);

  std::vector<Column> columns;
  std::vector<std::multimap<double, int>> valueIndex;
  std::string name;
};
