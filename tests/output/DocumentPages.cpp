/*
 * Splits a PDF's extracted text into pages at form feeds and checks page text against
 * expectations. FindWhole is the shared matcher behind HasWhole, CountWhole and the flow check,
 * and it rejects a numeric part that sits inside a longer number. ExpectFlow glues the pages back
 * together so it can find each line once and in order, then map its offset back to a page.
 * ExpectRows checks each row's texts against a single page.
 */
#include "DocumentPages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "FormTestSupport.h"

namespace pagetext {

namespace {

std::string FoldBlanks(const std::string& text) {
    std::string folded;
    for (char c : text) {
        // Only the space character folds, so "a   b" becomes "a b"; tabs stay, and so does one
        // leading space.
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
    // Each page ends at a form feed: text after the last one is not a page, and text with no form
    // feed gives no pages.
    for (size_t start = 0, end; (end = text.find('\f', start)) != std::string::npos; start = end + 1)
        pages.push_back(FoldBlanks(text.substr(start, end - start)));
    return pages;
}

std::string RowsJoined(const std::string& page) {
    std::string joined;
    for (char c : page) {
        if (c == '\n' || c == '\r') c = ' ';
        // Leading blanks are dropped and runs fold into one, so "x\r\n  y" gives "x y"; one
        // trailing blank can remain.
        if (c == ' ' && (joined.empty() || joined.back() == ' ')) continue;
        joined += c;
    }
    return joined;
}

// The position of the next occurrence of part from `from` on that stands on its own, or npos.
static size_t FindWhole(const std::string& text, const std::string& part, size_t from) {
    // Searching again from at + 1 rather than past the match lets matches overlap, so CountWhole
    // finds "aa" twice in "aaa".
    for (size_t at = text.find(part, from); at != std::string::npos; at = text.find(part, at + 1)) {
        const size_t end = at + part.size();
        const bool numberBefore = at > 0 && (IsDigit(text[at - 1]) || ((text[at - 1] == '.' || text[at - 1] == ',') &&
                                                                       at > 1 && IsDigit(text[at - 2])));
        const bool numberAfter = end < text.size() && (IsDigit(text[end]) || ((text[end] == '.' || text[end] == ',') &&
                                                                             end + 1 < text.size() && IsDigit(text[end + 1])));
        const bool partStartsWithDigit = IsDigit(part.front());
        const bool partEndsWithDigit = IsDigit(part.back());
        // A part with a digit at an edge is rejected there next to a digit, or next to '.' or ','
        // with a digit beyond it: "7" is not found in "17", and "5" is not found in "5,5" at
        // either offset. A part with no digit at either end is never rejected.
        if ((partStartsWithDigit && numberBefore) || (partEndsWithDigit && numberAfter)) continue;
        return at;
    }
    return std::string::npos;
}

bool HasWhole(const std::string& text, const std::string& part) { return FindWhole(text, part, 0) != std::string::npos; }

int CountWhole(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = FindWhole(text, part, 0); at != std::string::npos; at = FindWhole(text, part, at + 1)) ++count;
    return count;
}

void ExpectFlow(const std::vector<std::string>& pages, const std::vector<std::string>& lines,
                const std::vector<int>& pageOfLine) {
    ASSERT_TRUE(pageOfLine.empty() || pageOfLine.size() == lines.size());
    std::string joined;
    std::vector<size_t> pageStarts;
    for (const std::string& page : pages) {
        pageStarts.push_back(joined.size());
        // The form feed after each page keeps a line from matching across a page break.
        joined += page + "\f";
    }
    size_t previous = 0;
    for (size_t index = 0; index < lines.size(); ++index) {
        const std::string& line = lines[index];
        SCOPED_TRACE(line);
        ASSERT_EQ(CountWhole(joined, line), 1) << "not exactly once";
        const size_t at = FindWhole(joined, line, 0);
        // previous holds the last start plus one, so each line must start strictly after the one
        // before it; the +1 lets the first line sit at offset 0.
        EXPECT_GT(at + 1, previous) << "out of order";
        previous = at + 1;
        // Counts the page starts not after at, giving a 1-based page: with starts {0, 120} and at
        // 130 it yields 2.
        const int page = static_cast<int>(std::upper_bound(pageStarts.begin(), pageStarts.end(), at) - pageStarts.begin());
        if (!pageOfLine.empty() && pageOfLine[index] != 0) {
            EXPECT_EQ(page, pageOfLine[index]) << "on the wrong page";
        }
    }
}

void ExpectRows(const std::vector<std::string>& pages, const std::vector<PageRow>& rows) {
    for (const PageRow& row : rows) {
        SCOPED_TRACE(testing::Message() << "page " << row.page);
        // Only the upper bound is checked, and a failed assertion ends the whole function,
        // skipping the remaining rows.
        ASSERT_LE(row.page, static_cast<int>(pages.size()));
        const std::string& page = pages[static_cast<size_t>(row.page - 1)];
        for (const std::string& text : row.shows) EXPECT_TRUE(HasWhole(page, text)) << "missing: " << text << "\n" << page;
        for (const std::string& text : row.lacks) EXPECT_FALSE(HasWhole(page, text)) << "must not show: " << text;
    }
}

}  // namespace pagetext
