/*
 * Runs the print system's and poppler's command-line tools through CommandOutput and reads their
 * text output with regular expressions, to tell what a test's print queue did with a job.
 * TakeLastJob waits until lpstat lists no job on the queue, then reads the file the queue wrote
 * under CORVA_PRINT_OUTPUT, copies the PDF out of it and deletes the file. TakeLastJob and
 * LastJobAttributes both use LastFinishedJob, the highest job number lpstat lists as completed.
 * The page readers take the path of such a copied PDF and give one entry per page, in page order.
 */
#include "PrintQueue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "CommandOutput.h"
#include "tests/TestOutput.h"

namespace print_queue {

namespace {

namespace fs = std::filesystem;

// Single quotes make the shell pass a path with spaces to the tool as one argument.
std::string Quoted(const std::string& text) { return "'" + text + "'"; }

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The queue's address on the print system's socket: "ipp://%2Ftmp%2F...%2Fcups.sock/printers/name".
std::string QueueUri(const char* queue) {
    std::string host;
    // Each '/' of the socket path in CUPS_SERVER is percent-encoded, so "/tmp/x/cups.sock" becomes
    // "%2Ftmp%2Fx%2Fcups.sock" and can stand as the URI's host.
    for (const char c : Environment("CUPS_SERVER")) host += c == '/' ? std::string("%2F") : std::string(1, c);
    return "ipp://" + host + "/printers/" + queue;
}

// The number of the queue's last finished job (lpstat lists them oldest first: "corva-plain-3 ...").
int LastFinishedJob(const char* queue) {
    std::istringstream lines(CommandOutput(std::string("lpstat -W completed -o ") + queue + " 2>/dev/null"));
    // The largest number is kept, so the listing's order does not matter: "corva-plain-3 ..." and
    // "corva-plain-12 ..." give 12. With no matching line the result is 0.
    int last = 0;
    // The trailing space stops one queue's name from matching a longer name that begins with it
    // followed by digits.
    const std::regex job(std::string("^") + queue + "-([0-9]+) ");
    std::smatch match;
    for (std::string line; std::getline(lines, line);)
        if (std::regex_search(line, match, job)) last = std::max(last, std::stoi(match[1]));
    return last;
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

bool OnOwnPrintSystem() {
    // Both are needed: CORVA_PRINT_OUTPUT locates the written files, and CUPS_SERVER points lpstat
    // and ipptool at the test's print system.
    if (!Environment("CORVA_PRINT_OUTPUT").empty() && !Environment("CUPS_SERVER").empty()) return true;
    ADD_FAILURE() << "this test prints on a print system of its own: run it through tests/with-cups.sh";
    return false;
}

bool TakeLastJob(const char* queue, const std::string& pdf, std::string* commands) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Because stderr is folded in, an error message from lpstat also counts as a job still
    // waiting; the loop polls every 100 ms for up to 60 seconds.
    while (!CommandOutput(std::string("lpstat -o ") + queue + " 2>&1").empty()) {
        if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "the queue " << queue << " did not finish its jobs";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    const fs::path written = fs::path(Environment("CORVA_PRINT_OUTPUT")) / (std::string(queue) + ".pdf");
    const std::string job = ReadAll(written);
    // The generic PDF printer's language wraps the document: commands before "%PDF", after "%%EOF".
    const size_t start = job.find("%PDF-");
    const size_t end = job.rfind("%%EOF");
    // A file with "%%EOF" before "%PDF-", or no finished job at all, counts as no document.
    if (LastFinishedJob(queue) == 0 || start == std::string::npos || end == std::string::npos || end < start) {
        ADD_FAILURE() << "the queue " << queue << " wrote no document";
        return false;
    }
    // Adding 5 to the position of "%%EOF" keeps its five characters in the copy.
    std::ofstream(pdf, std::ios::binary) << job.substr(start, end + 5 - start) << '\n';
    if (commands) *commands = job.substr(0, start);
    // The next job's document is the next one read.
    std::error_code ignored;
    fs::remove(written, ignored);
    return true;
}

int WaitingJobs(const char* queue) {
    std::istringstream lines(CommandOutput(std::string("lpstat -o ") + queue + " 2>/dev/null"));
    int jobs = 0;
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(std::string(queue) + "-", 0) == 0) ++jobs;
    return jobs;
}

std::string LastJobAttributes(const char* queue) {
    // The request is written to the test's output folder on each call; ipptool fills $job from the
    // -d option and $uri from the printer URI given on its command line.
    const fs::path request = TestOwnOutputFolder() / "get-job-attributes.test";
    std::ofstream(request) << "{\n"
                              "  NAME \"The job's attributes\"\n"
                              "  OPERATION Get-Job-Attributes\n"
                              "  GROUP operation-attributes-tag\n"
                              "  ATTR charset attributes-charset utf-8\n"
                              "  ATTR naturalLanguage attributes-natural-language en\n"
                              "  ATTR uri printer-uri $uri\n"
                              "  ATTR integer job-id $job\n"
                              "  ATTR keyword requested-attributes all\n"
                              "  STATUS successful-ok\n"
                              "}\n";
    return CommandOutput("ipptool -tv -d job=" + std::to_string(LastFinishedJob(queue)) + " " +
                         Quoted(QueueUri(queue)) + " " + Quoted(request.string()) + " 2>&1");
}

std::vector<int> PageNumbers(const std::string& pdf) {
    std::vector<int> numbers;
    const std::regex number("([0-9]+)\\. oldal, összesen: [0-9]+");
    std::smatch match;
    std::istringstream pages(CommandOutput("pdftotext -layout " + Quoted(pdf) + " - 2>/dev/null"));
    for (std::string page; std::getline(pages, page, '\f');)
        numbers.push_back(std::regex_search(page, match, number) ? std::stoi(match[1]) : 0);
    // pdftotext ends the last page with a form feed too.
    return numbers;
}

std::vector<std::string> PageSizes(const std::string& pdf) {
    std::vector<std::string> sizes;
    // Pages 1 to 999 are asked for, so pdfinfo prints a size line for each page instead of only
    // the first.
    std::istringstream lines(CommandOutput("pdfinfo -f 1 -l 999 " + Quoted(pdf) + " 2>/dev/null"));
    const std::regex size("^Page +[0-9]+ size: +(.*)$");
    std::smatch match;
    for (std::string line; std::getline(lines, line);)
        if (std::regex_search(line, match, size)) sizes.push_back(match[1]);
    return sizes;
}

std::vector<double> TextHeights(const std::string& pdf) {
    std::vector<double> heights;
    std::istringstream lines(CommandOutput("pdftotext -bbox " + Quoted(pdf) + " - 2>/dev/null"));
    const std::regex word("<word xMin=\"[-0-9.]+\" yMin=\"([-0-9.]+)\" xMax=\"[-0-9.]+\" yMax=\"([-0-9.]+)\">");
    std::smatch match;
    double top = 0, foot = 0;
    bool any = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.find("<page ") != std::string::npos) {
            // On each new page the bounds are reset to extremes, so the first word sets both; for
            // a page whose words span yMin 72 to yMax 300 the height is 228.
            top = 1e9;
            foot = -1e9;
            any = false;
        } else if (line.find("</page>") != std::string::npos) {
            // A page without any word gives a height of 0.
            heights.push_back(any ? foot - top : 0);
        } else if (std::regex_search(line, match, word)) {
            top = std::min(top, std::stod(match[1]));
            foot = std::max(foot, std::stod(match[2]));
            any = true;
        }
    }
    return heights;
}

std::vector<std::string> PaintColours(const std::string& pdf) {
    std::vector<std::string> colours;
    std::istringstream lines(
        CommandOutput("qpdf --qdf --object-streams=disable " + Quoted(pdf) + " - 2>/dev/null"));
    // Only three-component colours set by scn, SCN, rg or RG are matched; each is recorded once,
    // in the order it first appears.
    const std::regex colour("(^| )([0-9.]+ [0-9.]+ [0-9.]+) (scn|SCN|rg|RG)$");
    std::smatch match;
    for (std::string line; std::getline(lines, line);) {
        if (!std::regex_search(line, match, colour)) continue;
        if (std::find(colours.begin(), colours.end(), match[2].str()) == colours.end()) colours.push_back(match[2]);
    }
    return colours;
}

std::vector<std::vector<std::string>> PageWords(const std::string& pdf) {
    std::vector<std::vector<std::string>> words;
    std::istringstream pages(CommandOutput("pdftotext " + Quoted(pdf) + " - 2>/dev/null"));
    // Each form-feed-separated piece becomes one page, and its words are split at whitespace.
    for (std::string page; std::getline(pages, page, '\f');) {
        std::istringstream in(page);
        words.emplace_back();
        for (std::string word; in >> word;) words.back().push_back(word);
    }
    return words;
}

std::vector<std::string> MissingWords(const std::vector<std::string>& page, const std::vector<std::string>& printed) {
    std::vector<std::string> left = printed;
    std::vector<std::string> missing;
    for (const std::string& word : page) {
        // Each printed word can match only one word of the page, because it is erased once used:
        // page {a, a, b} against printed {a} gives missing {a, b}.
        const auto found = std::find(left.begin(), left.end(), word);
        if (found == left.end()) {
            missing.push_back(word);
        } else {
            left.erase(found);
        }
    }
    return missing;
}

}  // namespace print_queue
