// The text of a document page by page, and the rows of a table of (page, texts it shows, texts it
// must not show) checked against it.
#pragma once

#include <string>
#include <vector>

namespace pagetext {

// Every page's text (pdftotext -layout), runs of blanks within a line folded into one.
std::vector<std::string> PagesOf(const std::string& pdf);

// The page's text with its lines joined, one blank between them: a text set over several rows
// reads as one line.
std::string RowsJoined(const std::string& page);

// Whether the text holds part where it stands on its own: a number is not found inside a longer
// one ("2.000" is not in "52.000" nor in "2.0001").
bool HasWhole(const std::string& text, const std::string& part);

// How many times part stands on its own in the text.
int CountWhole(const std::string& text, const std::string& part);

// Texts that run over pages: each of lines stands exactly once in the pages, the lines in their
// order, and on the page given for it (1-based; 0: any page). A line lost or repeated at a break,
// or moved to the other side of it, fails.
void ExpectFlow(const std::vector<std::string>& pages, const std::vector<std::string>& lines,
                const std::vector<int>& pageOfLine);

struct PageRow {
    int page;  // 1-based
    std::vector<std::string> shows;
    std::vector<std::string> lacks;
};

void ExpectRows(const std::vector<std::string>& pages, const std::vector<PageRow>& rows);

template <std::size_t N>
void ExpectRows(const std::vector<std::string>& pages, const PageRow (&rows)[N]) {
    ExpectRows(pages, std::vector<PageRow>(rows, rows + N));
}

}  // namespace pagetext
