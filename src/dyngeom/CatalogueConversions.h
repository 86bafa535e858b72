// Small conversions of the catalogue data: the texts of a product's control setting,
// the sound power level of a band in a table of named levels, and a counted text.
#pragma once

#include <map>
#include <string>

namespace DynamicGeometry {

// "Undefined", "Electronic", "Transformer" or "None" for the settings 0 to 3 of
// ProductInstance::ControlSetting; false, text unchanged, for any other value.
bool ControlSettingToText(int setting, std::string& text);
// The setting whose text equals the text exactly (case included); false with setting 5
// when none does.
bool ControlSettingFromText(const char* text, int& setting);
// 0 and 3, 1 and 2 swapped; any other value gives 8.
int InvertControlSetting(int setting);
// The level under "Lw" followed by the band's decimal digits ("Lw125"); 0 when absent.
double GetLwValue(const std::map<std::string, double>& values, int band);
// The text the format gives the single integer a + b, at most 127 characters. Only a
// format with exactly one integer conversion ('%', flags among "-+ 0", a width, then 'd'
// or 'i'; "%%" is a percent sign) is used: any other format gives an empty text, since
// a format that asks for other arguments would read what was never passed.
std::string FormatSum(const char* format, int a, int b);

}  // namespace DynamicGeometry
