// What the rectangular silencers (straight, offset, bend) share in their article texts:
// the silencer code lookup, the search for the last name separator and the rework of a
// stored name, whose trailing flange texts are replaced by the joints' current ones.
#pragma once

#include <cstddef>
#include <string>

class ExchangeMap;
class MvProduct;
class MvRectName;

// Whether the country names its silencers with flange texts and reworks stored names:
// DK, SE, DE, BE, RO and BG.
bool IsSilencerFlangeCountry(const std::string& country);

// The silencer code of a silencer of that width and those lengths. The catalogue holds
// no silencer code table, so the code stays as the caller set it; always true.
bool GetSilencerCode(double width, double bt, double ba, bool offset, bool bend, int& code, const char* product);

// Publishes "code" as the lookup gives it from 0, while the product has a product code.
// The lookup is handed the product code: it reads no text, and the model name would build
// the dimension name, whose pattern step reads these parameters again.
void ExchangeSilencerCode(ExchangeMap* map, const MvProduct& product, double& code, double width, double bt, double ba,
                          bool bend);

// The text of the silencer code that the lookup gives from 0: "0" before a code below 10,
// so "00".
std::string SilencerCodeText(double width, double bt, double ba, bool offset, bool bend, const std::string& product);

// The position of the last "-" or " " at or before pos (the whole text for npos);
// npos when there is none.
std::size_t FindLastNameSeparator(std::string text, std::size_t pos);

// The stored name of the silencer with its trailing flange texts renewed: a name without
// a separator comes back as it is. In Denmark, two trailing flange texts go when both
// are there and the flange texts of joints 0 and 1 follow; elsewhere one trailing flange
// text goes when another separator lies before it, and joint 0's follows. A flange text
// is recognised whole (a flange name holding a hyphen or a blank, a loose flange's
// "-LOOSE"), so that a name reworked again comes back the same.
std::string ReworkSilencerName(MvProduct& product, const std::string& name, bool denmark);

// A built name ended: in DK the code text, then the flange texts of joints 0 and 1; in
// the other flange countries the type word (such as "10 "), the code text and joint 0's
// flange text; elsewhere the type word and the code text. Each after the separator.
std::string FinishSilencerName(MvProduct& product, const MvRectName& name, const std::string& typeWord,
                               const std::string& codeText);
