/*
 * Keeps the size table column by column and answers lookups from it. Rows arrive through AddRow or
 * InFields, and Initialize then maps each column's values to their row numbers. Only the lookup by
 * key column uses that map, so it misses rows added since the last Initialize, while the plain
 * lookup reads the columns directly. A bad column number is thrown as a text and caught inside
 * GetValues, so the closest-value methods just see an empty list.
 */
#include "joint/MvDimensionGroup.h"

#include <algorithm>
#include <set>

#include "filing/MvFiler.h"
#include "filing/MvFlatOvalDim.h"

void MvDimensionGroup::AddRow(const std::vector<double>& row) {
  if (columns.empty()) columns.resize(row.size());
  // A row of another length is dropped without notice. This keeps the columns equally long, so
  // that one row number fits them all.
  if (row.size() != columns.size()) return;
  for (std::size_t i = 0; i < row.size(); ++i) columns[i].push_back(row[i]);
}

void MvDimensionGroup::Initialize() {
  valueIndex.assign(columns.size(), {});
  for (std::size_t c = 0; c < columns.size(); ++c) {
    // A multimap keeps one entry per row even for equal values: a column 10, 20, 10 gives 10 to
    // rows 0 and 2, and 20 to row 1.
    for (std::size_t r = 0; r < columns[c].size(); ++r)
      valueIndex[c].emplace(columns[c][r], static_cast<int>(r));
  }
}

void MvDimensionGroup::AssertValueIndexOK(int index) const {
  if (index < 0 || index >= static_cast<int>(columns.size())) throw "valueIndex out of vector";
}

void MvDimensionGroup::CopyFilterValues(const std::vector<double>& in, std::vector<double>& out) {
  // The set both sorts and removes duplicates: 12, 10, 12 becomes 10, 12. The closest-value search
  // relies on this order.
  const std::set<double> distinct(in.begin(), in.end());
  out.insert(out.end(), distinct.begin(), distinct.end());
}

void MvDimensionGroup::GetValues(int column, std::vector<double>& out) const {
  try {
    AssertValueIndexOK(column);
    CopyFilterValues(columns[column], out);
  } catch (const char*) {
  }
}

void MvDimensionGroup::GetValues(int valueColumn, int keyColumn, double keyValue,
                                 std::vector<double>& out) const {
  out.clear();
  try {
    AssertValueIndexOK(valueColumn);
    AssertValueIndexOK(keyColumn);
    // The index may lag behind rows added since the last Initialize.
    if (keyColumn >= static_cast<int>(valueIndex.size())) return;
    const Column& values = columns[valueColumn];
    std::vector<double> found;
    // The key is compared exactly, so a value that differs only by rounding finds no rows.
    const auto [first, last] = valueIndex[keyColumn].equal_range(keyValue);
    for (auto it = first; it != last; ++it) {
      // Columns read from a file may be shorter than the key column; a row without a value here is
      // skipped.
      if (it->second < static_cast<int>(values.size())) found.push_back(values[it->second]);
    }
    CopyFilterValues(found, out);
  } catch (const char*) {
  }
}

double MvDimensionGroup::GetClosestValue(int column, double x) const {
  std::vector<double> values;
  GetValues(column, values);
  return GetClosestValue(column, x, values);
}

double MvDimensionGroup::GetClosestValue(int, double x, const std::vector<double>& values) const {
  // A bad column or a key without rows ends here too, so the wanted value comes back unchanged.
  if (values.empty()) return x;
  // With 10, 12, 16 a wanted 11 gives 12, and 17 gives 16, the largest. The list must be
  // ascending, or the first hit need not be the nearest.
  const auto found = std::find_if(values.begin(), values.end(), [x](double v) { return v >= x; });
  return found != values.end() ? *found : values.back();
}

double MvDimensionGroup::GetClosestValue(int keyColumn, double keyValue, int valueColumn,
                                         double x) const {
  std::vector<double> values;
  GetValues(valueColumn, keyColumn, keyValue, values);
  return GetClosestValue(valueColumn, x, values);
}

double MvDimensionGroup::GetLength(const MvDimension* dimension) const {
  const MvFlatOvalDim* oval = MvFlatOvalDim::Cast(dimension);
  if (!oval) return 0.0;
  if (columns.size() < 3) return 0.0;
  double h = oval->GetHeight();
  double w = oval->GetWidth();
  // The series is recognised by the group's name, so the name must be set before this call. An
  // outer 14 by 32 of the first series is looked up as 12 by 30.
  const double inner = name == kFirstDoubleWallSeries ? 2.0 : name == kSecondDoubleWallSeries ? 4.0 : 0.0;
  h -= inner;
  w -= inner;
  // Columns read from a file may differ in length; only rows present in all three count.
  const std::size_t rows = std::min({columns[0].size(), columns[1].size(), columns[2].size()});
  for (std::size_t r = 0; r < rows; ++r) {
    // Column 0 is the height and column 1 the width. Both must match exactly; a near size gives 0,
    // not the closest row.
    if (columns[1][r] == w && columns[0][r] == h) return columns[2][r];
  }
  return 0.0;
}

MvDef::ErrorStatus MvDimensionGroup::InFields(MvFiler* filer, int) {
  columns.clear();
  valueIndex.clear();
  int columnCount = 0;
  MvDef::ErrorStatus status = filer->ReadItem(&columnCount);
  if (status != MvDef::eOk) return status;
  if (columnCount < 0) return MvDef::eRecordRefused;
  for (int c = 0; c < columnCount; ++c) {
    int valueCount = 0;
    status = filer->ReadItem(&valueCount);
    if (status != MvDef::eOk) return status;
    if (valueCount < 0) return MvDef::eRecordRefused;
    Column& column = columns.emplace_back();
    // No reservation from the stored count: a damaged count must not allocate; reading
    // stops at the first value the file does not hold.
    for (int v = 0; v < valueCount; ++v) {
      double value = 0.0;
      status = filer->ReadItem(&value);
      if (status != MvDef::eOk) return status;
      column.push_back(value);
    }
  }
  // The index is not filed. After an early return above it stays empty, and lookups by key find
  // nothing.
  Initialize();
  return MvDef::eOk;
}

void MvDimensionGroup::OutFields(MvFiler* filer) const {
  // Each count goes ahead of its values, in the order InFields reads them. The name is not written
  // here; the manager files it before the group.
  filer->WriteItem(static_cast<int>(columns.size()));
  for (const Column& column : columns) {
    filer->WriteItem(static_cast<int>(column.size()));
    for (double value : column) filer->WriteItem(value);
  }
}
