#include "DocumentPages.h"

#include <gtest/gtest.h>

#include <cctype>

#include "FormTestSupport.h"

namespace pagetext {

namespace {

std::string FoldBlanks(const std::string& text) {
    std::string folded;
    for (char c : text) {
        if (c == ' ' && !folded.empty() && folded.back() == ' ') continue;
        folded += c;
    }
    return folded;
}

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::vector<std::string> PagesOf(const std::string& pdf) {
    std::vector<std::string> pages;
    const std::string text = PdfText(pdf);
    for (size_t start = 0, end; (end = text.find('\f', start)) != std::string::npos; start = end + 1)
        pages.push_back(FoldBlanks(text.substr(start, end - start)));
    return pages;
}

bool HasWhole(const std::string& text, const std::string& part) {
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        const size_t end = at + part.size();
        const bool numberBefore = at > 0 && (IsDigit(text[at - 1]) || ((text[at - 1] == '.' || text[at - 1] == ',') &&
                                                                       at > 1 && IsDigit(text[at - 2])));
        const bool numberAfter = end < text.size() && (IsDigit(text[end]) || ((text[end] == '.' || text[end] == ',') &&
                                                                             end + 1 < text.size() && IsDigit(text[end + 1])));
        const bool partStartsWithDigit = IsDigit(part.front());
        const bool partEndsWithDigit = IsDigit(part.back());
        if ((partStartsWithDigit && numberBefore) || (partEndsWithDigit && numberAfter)) continue;
        return true;
    }
    return false;
}

void ExpectRows(const std::vector<std::string>& pages, const std::vector<PageRow>& rows) {
    for (const PageRow& row : rows) {
        SCOPED_TRACE(testing::Message() << "page " << row.page);
        ASSERT_LE(row.page, static_cast<int>(pages.size()));
        const std::string& page = pages[static_cast<size_t>(row.page - 1)];
        for (const std::string& text : row.shows) EXPECT_TRUE(HasWhole(page, text)) << "missing: " << text << "\n" << page;
        for (const std::string& text : row.lacks) EXPECT_FALSE(HasWhole(page, text)) << "must not show: " << text;
    }
}

}  // namespace pagetext
