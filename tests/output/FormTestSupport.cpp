/*
 * Implements the PDF tests' helpers. Two form data sources log every field query: one answers from
 * its own maps, the other from the program's providers over g_Offer. Two resource tables hold the
 * bytes their entries point into as members and install the table only once it is complete, so
 * each object must outlive any drawing that reads resources. Thin wrappers run poppler's and
 * qpdf's command-line tools through RunCommand on files written under TestOutputPath.
 */
#include "FormTestSupport.h"

#include "tests/TestOutput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <tuple>
#include <fstream>
#include <sstream>

#include "document/CTavrin.h"
#include "output/CPdfDocument.h"
#include "output/TemplateFieldProviders.h"

// The query is logged before the lookup, so unanswered fields are recorded too. A styled answer
// wins over a plain text for the same template and field, and a field in neither map gets an empty
// FieldText.
FieldText CFakeFormSource::GetFieldText(const FieldQuery& query) {
    queries.push_back(query);
    const std::pair key(query.templateId, query.field);
    if (auto styled = styledFields.find(key); styled != styledFields.end()) return styled->second;
    if (auto text = fields.find(key); text != fields.end()) return FieldText::Of(text->second);
    return {};
}

// Logs the query like the fake source, then hands it to the program's providers over the global
// offer, so the answers follow whatever the test set in g_Offer.
FieldText CProviderFormSource::GetFieldText(const FieldQuery& query) {
    queries.push_back(query);
    return GetTemplateFieldText(g_Offer, query);
}

// Sites.at throws std::out_of_range for a site index outside the offer's sites, including a
// negative one turned into a huge size_t.
bool CProviderFormSource::HasBuildingRow(int site, int rowOnPage, int listPage) {
    return g_Offer.Sites.at(static_cast<size_t>(site)).HasBuildingRow(rowOnPage, listPage);
}

// m_bytes is filled before the loop and never changed afterwards, so the data pointers into its
// strings stay valid while the object lives. The entries follow the map's ascending id order.
TestResources::TestResources(std::map<UINT, std::string> rcData) : m_bytes(std::move(rcData)) {
    for (const auto& [id, bytes] : m_bytes) {
        m_entries.push_back({ResourceKind::RcData, id, reinterpret_cast<const BYTE*>(bytes.data()), bytes.size()});
    }
    m_table.data = m_entries;
    // Installed last, after the table's data is set, so no partial table is ever in force. The
    // override is held in m_installed and goes with the object.
    m_installed.emplace(m_table);
}

// The clause sheets hold their clauses in the box "T2".
const std::string kStandInClauseBox =
    "<draw name=\"T2\" x=\"20mm\" y=\"35mm\" w=\"170mm\" h=\"235mm\"><value><text>$1</text></value>"
    "<para/><font size=\"10pt\"/></draw>";

// Starts from the program's current table and generates a page only for each listed form that
// FindRcData finds no data for; forms the program carries are left untouched.
ResourcesWithStandIns::ResourcesWithStandIns(std::initializer_list<UINT> forms) {
    const ResourceTable& program = CurrentResourceTable();
    m_table = program;
    m_entries.assign(program.data.begin(), program.data.end());
    for (UINT form : forms) {
        if (!FindRcData(form).empty()) continue;
        // The generated page shows the form number in T901 and the page-number field 162 in T902.
        // Forms 131 and 1934 also get the clause box T2.
        m_forms[form] =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><xdp:xdp xmlns:xdp=\"http://ns.adobe.com/xdp/\"><template><subform>"
            "<draw name=\"T901\" x=\"20mm\" y=\"20mm\" w=\"150mm\" h=\"8mm\"><value><text>Helyettesito lap " +
            std::to_string(form) +
            "</text></value><para/><font/></draw>" + (form == 131 || form == 1934 ? kStandInClauseBox : std::string()) +
            "<draw name=\"T902\" x=\"20mm\" y=\"282mm\" w=\"170mm\" h=\"6mm\"><value><text>$162</text></value>"
            "<para hAlign=\"right\"/><font size=\"8pt\"/></draw></subform></template></xdp:xdp>";
        // std::map never moves its nodes, so this reference and the entry's pointer stay valid as
        // further forms are added.
        const std::string& bytes = m_forms[form];
        m_entries.push_back({ResourceKind::RcData, form, reinterpret_cast<const BYTE*>(bytes.data()), bytes.size()});
    }
    // Sorted by kind and then id, so each added form sits among the program's entries in id order
    // rather than at the end.
    std::sort(m_entries.begin(), m_entries.end(), [](const DataResource& a, const DataResource& b) {
        return std::tuple(a.kind, a.id) < std::tuple(b.kind, b.id);
    });
    m_table.data = m_entries;
    m_installed.emplace(m_table);
}

std::string ReadSourceFile(const std::string& relativePath) {
    // The path is resolved from two levels above CORVA_TEST_DATA_DIR. A file that cannot be opened
    // gives an empty string.
    std::ifstream file(std::string(CORVA_TEST_DATA_DIR) + "/../../" + relativePath, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

std::string TestOutputPath(const std::string& fileName) { return (TestOwnOutputFolder() / fileName).string(); }

// Captures only standard output; standard error is included only if the command redirects it, as
// QpdfCheckClean does. If popen fails, the result has empty output and succeeded false.
CommandResult RunCommand(const std::string& command) {
    CommandResult result;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    // Reads in chunks of up to 4096 bytes until fread returns 0, appending exactly the count read
    // each time.
    for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.output.append(buffer, read);
    // pclose returns the command's wait status, so any nonzero exit counts as failure.
    result.succeeded = pclose(pipe) == 0;
    return result;
}

namespace {

// Single quotes keep spaces in a path together as one shell word.
std::string Quoted(const std::string& path) { return "'" + path + "'"; }

}  // namespace

// request is taken by value, so setting its pass leaves the caller's request unchanged.
std::string RenderPdfPage(CFormDataSource& source, PdfPageRequest request, const std::string& fileName) {
    CPdfDocument document;
    HPDF_Page page = document.AddA4Page(request.templateId == 171);
    for (int pass : {0, 1}) {
        request.pass = pass;
        RenderTemplatePdf(document, page, source, request);
    }
    std::vector<BYTE> bytes;
    // A failed save is reported as a test failure, but the file is still written, possibly empty.
    if (!document.SaveToMemory(bytes)) ADD_FAILURE() << "the page was not drawn: " << fileName;
    const std::string path = TestOutputPath(fileName);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

std::string PdfText(const std::string& path) { return RunCommand("pdftotext -layout " + Quoted(path) + " -").output; }

int PdfPageCount(const std::string& path) {
    std::string info = RunCommand("pdfinfo " + Quoted(path)).output;
    size_t at = info.find("Pages:");
    // Parses the integer after "Pages:", with stoi skipping the spaces before it. Returns -1 when
    // pdfinfo printed no such line, as when the file could not be read.
    return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

std::string PdfPageSize(const std::string& path, int page) {
    std::string pageText = std::to_string(page);
    // -f and -l limit pdfinfo to the one page asked for. The result is the text after the first
    // "size:" up to the line end, with leading spaces skipped, or empty when no "size:" appears.
    std::string info = RunCommand("pdfinfo -f " + pageText + " -l " + pageText + " " + Quoted(path)).output;
    size_t at = info.find("size:");
    if (at == std::string::npos) return {};
    at = info.find_first_not_of(' ', at + 5);
    return info.substr(at, info.find('\n', at) - at);
}

bool QpdfCheckClean(const std::string& path) {
    // Standard error is merged into the output so warnings printed there are seen too. Clean means
    // exit status 0 and no "WARNING" anywhere in the output.
    CommandResult check = RunCommand("qpdf --check " + Quoted(path) + " 2>&1");
    return check.succeeded && check.output.find("WARNING") == std::string::npos;
}

std::string PdfContentStreams(const std::string& path) {
    // QDF mode with object streams disabled writes every object, content streams included,
    // uncompressed to standard output.
    return RunCommand("qpdf --qdf --object-streams=disable " + Quoted(path) + " -").output;
}
