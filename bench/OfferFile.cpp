// Saving and reading the largest offer the program takes, through memory and through a file on
// disk (the save writes a temporary file and renames it over the offer), each disk figure beside
// its bare baseline. Run the pairs alternating, several times each:
//   build/bench/bench/bench_OfferFile --benchmark_filter='SaveLargest|BareSave'
//     --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "bench/LargestOffer.h"
#include "document/OfferFile.h"
#include "document/ShellGlobals.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"

namespace {

// The largest offer with every text of its tables and buildings filled in, and approvals listed.
void FillLargestOfferWithTexts() {
    FillLargestOffer();
    for (int index = 0; index < g_Offer.SiteCount; ++index) {
        CTelephely& site = g_Offer.Sites[static_cast<size_t>(index)];
        site.Address = {.PostalCode = 9021, .Name = "Raktárépület", .Town = "Győr", .Street = "Fő utca 1."};
        for (CKiterjesztett& building : site.Buildings) building.Address = site.Address;
        for (EquipmentRow& row : site.EquipmentTable.Rows) row.Name = "Hűtőkamra kompresszorral";
        for (EquipmentRow& row : site.ComputerTable.Rows) row.Name = "Asztali számítógép";
    }
    for (int id = 1; id <= kApprovalRuleCount; ++id) g_Offer.Approvals.AddGrantedApproval(id);
}

std::vector<BYTE> StoreOffer() {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    g_Offer.Serialize(ar);
    ar.Close();
    return file.Detach();
}

void ReadOffer(const std::vector<BYTE>& bytes) {
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    g_Offer.Serialize(ar);
}

double Minimum(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }

CString BenchFilePath() {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "corvalinde-bench.tvd";
    return path.string().c_str();
}

}  // namespace

static void StoreLargestOffer(benchmark::State& state) {
    FillLargestOfferWithTexts();
    size_t size = 0;
    for (auto _ : state) size = StoreOffer().size();
    state.counters["file_bytes"] = static_cast<double>(size);
}
BENCHMARK(StoreLargestOffer)->Unit(benchmark::kMillisecond);

static void ReadLargestOffer(benchmark::State& state) {
    FillLargestOfferWithTexts();
    g_FileOrigin = FileOrigin::OwnFile;
    const std::vector<BYTE> bytes = StoreOffer();
    for (auto _ : state) {
        g_Offer.ResetAll();
        ReadOffer(bytes);
    }
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(ReadLargestOffer)->Unit(benchmark::kMillisecond);

// The save and load commands' own path: a file on disk, written through a temporary file.
static void SaveAndLoadLargestOfferFile(benchmark::State& state) {
    FillLargestOfferWithTexts();
    g_FileOrigin = FileOrigin::OwnFile;
    const CString path = BenchFilePath();
    for (auto _ : state) {
        SaveOfferFile(path);
        LoadOfferFile(path);
    }
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(path.GetString()));
    std::filesystem::remove(path.GetString());
}
BENCHMARK(SaveAndLoadLargestOfferFile)->Unit(benchmark::kMillisecond);

// Saving the largest offer against writing the same bytes bare, as safely: into a temporary file
// beside the offer, forced onto the disk, renamed over the offer, and the folder's entry forced
// too. What the save adds (storing the offer, the text check, the file layer) shows as the ratio
// of the two; aimed at 3 or less.
static void SaveLargestOfferFile(benchmark::State& state) {
    FillLargestOfferWithTexts();
    const CString path = BenchFilePath();
    for (auto _ : state) SaveOfferFile(path);
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(path.GetString()));
    std::filesystem::remove(path.GetString());
}
BENCHMARK(SaveLargestOfferFile)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Minimum);

static bool WriteSyncedAndRenamed(const std::vector<BYTE>& bytes, const std::string& path) {
    const std::string temporary = path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
    const int folder = ::open(std::filesystem::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return ok;
}

static void BareSaveOfLargestOfferBytes(benchmark::State& state) {
    FillLargestOfferWithTexts();
    const std::vector<BYTE> bytes = StoreOffer();
    const std::string path = BenchFilePath().GetString();
    for (auto _ : state)
        if (!WriteSyncedAndRenamed(bytes, path)) state.SkipWithError("the bare write failed");
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
    std::filesystem::remove(path);
}
BENCHMARK(BareSaveOfLargestOfferBytes)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Minimum);

// Loading the largest offer from disk against reading the same bytes raw: what the reader adds
// (conversion of the texts, the archive's calls) shows as the ratio of the two; aimed at 3 or less.
static void RawReadLargestOfferFile(benchmark::State& state) {
    FillLargestOfferWithTexts();
    const CString path = BenchFilePath();
    SaveOfferFile(path);
    std::vector<BYTE> bytes;
    for (auto _ : state) {
        CFile file(path, CFile::modeRead);
        bytes.resize(static_cast<size_t>(file.GetLength()));
        benchmark::DoNotOptimize(file.Read(bytes.data(), static_cast<UINT>(bytes.size())));
    }
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
    std::filesystem::remove(path.GetString());
}
BENCHMARK(RawReadLargestOfferFile)->Unit(benchmark::kMillisecond);

static void LoadLargestOfferFile(benchmark::State& state) {
    FillLargestOfferWithTexts();
    g_FileOrigin = FileOrigin::OwnFile;
    const CString path = BenchFilePath();
    SaveOfferFile(path);
    for (auto _ : state) LoadOfferFile(path);
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(path.GetString()));
    std::filesystem::remove(path.GetString());
}
BENCHMARK(LoadLargestOfferFile)->Unit(benchmark::kMillisecond);
