// Sets one of the program's information texts (help, discounts, priority trades) from its text
// source both as the rich text the information viewer shows and as the PDF its "Nyomtatás" saves,
// so that what is read and what is printed never differ. Run at build time:
//
//   corva_infotext <text source> <logo JPEG> <output RTF> <output PDF>
//
// Besides the lines of tools/textdoc/TextSource.h a source may hold:
//   @footer <text>           the PDF's footer line
//   @title <text>            the PDF's document title (ASCII)
//   @priority-trades         one list item per priority trade: its code and the name the program's
//                            activity table gives it
//   {{discount:<name>}}      the percents a discount list offers, e.g. "5%, 10% vagy 15%"
//   {{discount:<name>:<i>}}  the percent of one choice of that list, e.g. "15%"
//   {{office-building-sum}}  the building sum above which an office is a priority trade (eFt)
// An unknown placeholder stops the build.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "document/ActivityTable.h"
#include "engine/PriorityTrades.h"
#include "engine/TariffTables.h"
#include "tools/textdoc/TextPdf.h"
#include "tools/textdoc/TextRtf.h"
#include "tools/textdoc/TextSource.h"

namespace {

constexpr std::array<double, 2> kFlagDiscount{0, kFlagDiscountPercent};

const std::map<std::string, std::span<const double>> kDiscountTables{
    {"term", kFlagDiscount},
    {"startup", kFlagDiscount},
    {"quantity", g_QuantityDiscountTable},
    {"loyalty", g_LoyaltyDiscountTable},
    {"agent", g_AgentDiscountTable},
    {"priority-trade", g_PriorityTradeDiscountTable},
    {"business-policy", g_BusinessPolicyDiscountTable},
    {"specialist", g_SpecialistDiscountTable},
    {"risk", g_RiskDiscountTable},
    {"direct-debit", g_DirectDebitDiscountTable},
    {"professional", g_ProfessionalDiscountTable},
};

std::string Percent(double value) { return std::to_string(static_cast<int>(value)) + "%"; }

// The percents a list offers beyond none, smallest first: a long run of whole numbers as a range.
std::string PercentList(std::span<const double> table) {
    std::vector<int> values;
    for (double value : table)
        if (value > 0) values.push_back(static_cast<int>(value));
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    if (values.empty()) return "0%";
    if (values.size() > 3 && values.back() - values.front() == static_cast<int>(values.size()) - 1)
        return std::to_string(values.front()) + "–" + std::to_string(values.back()) + "%";
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += i + 1 == values.size() ? " vagy " : ", ";
        text += std::to_string(values[i]) + "%";
    }
    return text;
}

// "200 000": thousands grouped by a blank.
std::string Grouped(int value) {
    std::string digits = std::to_string(value);
// GCC 12 takes the copy inside std::string's insertion for an overlapping one: a false alarm.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), " ");
#pragma GCC diagnostic pop
    return digits;
}

std::optional<std::string> Placeholder(const std::string& name) {
    if (name == "office-building-sum") return Grouped(kLargeOfficeBuildingSum);
    if (name.rfind("discount:", 0) != 0) return std::nullopt;
    std::string table = name.substr(9);
    std::optional<size_t> index;
    if (const size_t colon = table.find(':'); colon != std::string::npos) {
        index = std::stoul(table.substr(colon + 1));
        table.resize(colon);
    }
    const auto found = kDiscountTables.find(table);
    if (found == kDiscountTables.end()) return std::nullopt;
    if (!index) return PercentList(found->second);
    if (*index >= found->second.size()) return std::nullopt;
    return Percent(found->second[*index]);
}

bool ExpandPlaceholders(std::string& line) {
    for (size_t open = line.find("{{"); open != std::string::npos; open = line.find("{{", open)) {
        const size_t close = line.find("}}", open);
        if (close == std::string::npos) return false;
        const std::optional<std::string> value = Placeholder(line.substr(open + 2, close - open - 2));
        if (!value) {
            std::fprintf(stderr, "corva_infotext: unknown placeholder %s\n", line.substr(open, close + 2 - open).c_str());
            return false;
        }
        line.replace(open, close + 2 - open, *value);
        open += value->size();
    }
    return true;
}

// The name of an activity code ("0000", "9302") in the program's activity table; the first row of
// a code, as the program's look-ups find it.
const char* ActivityName(const std::string& code) {
    for (const ActivityRow& row : g_ActivityTable)
        if (code == row.Code) return row.Name;
    return nullptr;
}

struct Expanded {
    std::string source;  // UTF-8 lines for ReadTextSource
    PdfLook look;
};

bool Expand(std::istream& source, Expanded& out) {
    std::ostringstream lines;
    for (std::string line; std::getline(source, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("@footer ", 0) == 0) {
            out.look.footer = line.substr(8);
        } else if (line.rfind("@title ", 0) == 0) {
            out.look.title = line.substr(7);
        } else if (line == "@priority-trades") {
            for (const PriorityTrade& trade : g_PriorityTradeTable) {
                char code[8];
                std::snprintf(code, sizeof code, "%04d", trade.Code);
                const char* name = ActivityName(code);
                if (!name) {
                    std::fprintf(stderr, "corva_infotext: no activity named %s\n", code);
                    return false;
                }
                lines << "- " << code << " – " << name << "\n";
            }
        } else {
            if (!ExpandPlaceholders(line)) return false;
            lines << line << "\n";
        }
    }
    out.source = lines.str();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: corva_infotext <text source> <logo JPEG> <output RTF> <output PDF>\n");
        return 2;
    }
    std::ifstream source(argv[1]);
    if (!source) {
        std::fprintf(stderr, "corva_infotext: cannot read %s\n", argv[1]);
        return 1;
    }
    Expanded expanded;
    expanded.look.logoPath = argv[2];
    if (!Expand(source, expanded)) return 1;
    std::istringstream lines(expanded.source);
    const std::vector<Block> blocks = ReadTextSource(lines);
    std::ofstream rtf(argv[3], std::ios::binary);
    rtf << TextRtf(blocks);
    rtf.close();
    if (!rtf) {
        std::fprintf(stderr, "corva_infotext: cannot write %s\n", argv[3]);
        std::remove(argv[3]);
        return 1;
    }
    return WriteTextPdf(blocks, expanded.look, argv[4]) ? 0 : 1;
}
