// The test's own print system (tests/with-cups.sh): its queues write every job to a file instead of
// a printer. A test prints on a queue, waits for the job, and reads what the queue wrote (the pages,
// as PDF) and the job's attributes, as the print system keeps them.
#pragma once

#include <string>
#include <vector>

namespace print_queue {

// The queue without double-sided printing or colour options, the print system's default, and the
// queue with both.
inline constexpr const char* kPlain = "corva-plain";
inline constexpr const char* kDuplex = "corva-duplex";
// The plain queue on A4 paper with margins of 4.2 mm all round, and without margins.
inline constexpr const char* kMargins = "corva-margins";
inline constexpr const char* kBorderless = "corva-borderless";
// A queue that refuses jobs, and a stopped queue that takes jobs and holds them.
inline constexpr const char* kRefusing = "corva-refusing";
inline constexpr const char* kStopped = "corva-stopped";

// True when the test runs on a print system of its own; otherwise it fails the test (the test is
// to be run through tests/with-cups.sh, as ctest runs it).
bool OnOwnPrintSystem();

// Waits until the queue has finished every job sent to it, and gives the document it wrote for its
// last one, copied to pdf without the printer language around it; commands, when given, gets the
// printer language's commands before the document. False when no job was finished.
bool TakeLastJob(const char* queue, const std::string& pdf, std::string* commands = nullptr);

// The jobs waiting on the queue (held by a stopped queue, or not yet printed).
int WaitingJobs(const char* queue);

// The attributes of the queue's last finished job, as ipptool lists them ("name (type) = value").
std::string LastJobAttributes(const char* queue);

// The page number each page of the document shows ("n. oldal, összesen: N"); 0 for a page
// without one.
std::vector<int> PageNumbers(const std::string& pdf);

// Each page's size as pdfinfo gives it ("420 x 595 pts (A5)").
std::vector<std::string> PageSizes(const std::string& pdf);

// The height each page's text takes, in points: from the top of its highest word to the foot of its
// lowest (pdftotext -bbox).
std::vector<double> TextHeights(const std::string& pdf);

// The colours the document paints in, each as its red, green and blue parts ("0.5 0.5 0.5"), once.
std::vector<std::string> PaintColours(const std::string& pdf);

// Every word of each page of the document (pdftotext).
std::vector<std::vector<std::string>> PageWords(const std::string& pdf);

// The words of page that printed lacks, each as often as it is missing.
std::vector<std::string> MissingWords(const std::vector<std::string>& page, const std::vector<std::string>& printed);

}  // namespace print_queue
