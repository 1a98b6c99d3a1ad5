#include "output/AppendProductInfo.h"

#include <mupdf/fitz.h>
#include <mupdf/pdf.h>

#include "output/PdfFile.h"
#include "platform/core/CException.h"
#include "platform/core/Resources.h"

// The PDF library reports errors by jumping back to the fz_try of the function that called it.
// The functions below therefore hold only the library's own objects, released in fz_always, and
// turn every error into a result before they return.

namespace {

constexpr UINT kProductInformation = 156;

// Appends every page of the document in the bytes to the target.
bool AppendPages(fz_context* ctx, pdf_document* target, std::span<const BYTE> bytes) {
    fz_stream* stream = nullptr;
    pdf_document* source = nullptr;
    pdf_graft_map* map = nullptr;
    fz_var(stream);
    fz_var(source);
    fz_var(map);
    fz_try(ctx) {
        stream = fz_open_memory(ctx, bytes.data(), bytes.size());
        source = pdf_open_document_with_stream(ctx, stream);
        // One graft map per source copies what its pages share (fonts, images) once.
        map = pdf_new_graft_map(ctx, target);
        const int pages = pdf_count_pages(ctx, source);
        if (pages == 0) fz_throw(ctx, FZ_ERROR_GENERIC, "no pages");
        for (int page = 0; page < pages; ++page) pdf_graft_mapped_page(ctx, map, -1, source, page);
    }
    fz_always(ctx) {
        pdf_drop_graft_map(ctx, map);
        pdf_drop_document(ctx, source);
        fz_drop_stream(ctx, stream);
    }
    fz_catch(ctx) {
        return false;
    }
    return true;
}

// The document written with unused objects removed and the cross-reference table compacted.
fz_buffer* Write(fz_context* ctx, pdf_document* document) {
    fz_buffer* buffer = nullptr;
    fz_output* out = nullptr;
    fz_var(buffer);
    fz_var(out);
    fz_try(ctx) {
        pdf_write_options options{};
        pdf_parse_write_options(ctx, &options, "garbage=compact");
        buffer = fz_new_buffer(ctx, 256 * 1024);
        out = fz_new_output_with_buffer(ctx, buffer);
        pdf_write_document(ctx, document, out, &options);
        fz_close_output(ctx, out);
    }
    fz_always(ctx) {
        fz_drop_output(ctx, out);
    }
    fz_catch(ctx) {
        fz_drop_buffer(ctx, buffer);
        return nullptr;
    }
    return buffer;
}

int Merge(fz_context* ctx, std::span<const BYTE> first, std::span<const BYTE> second, fz_buffer** merged) {
    pdf_document* target = nullptr;
    fz_var(target);
    fz_try(ctx) {
        target = pdf_create_document(ctx);
    }
    fz_catch(ctx) {
        return kAppendNoDocument;
    }
    int result = kAppendDone;
    if (!AppendPages(ctx, target, first) || !AppendPages(ctx, target, second)) {
        result = kAppendInputFailed;
    } else if (!(*merged = Write(ctx, target))) {
        result = kAppendSaveFailed;
    }
    pdf_drop_document(ctx, target);
    return result;
}

}  // namespace

int MergePdfDocuments(std::span<const BYTE> first, std::span<const BYTE> second, std::vector<BYTE>& merged) {
    // The context checks that the headers we build with match the library we link.
    fz_context* ctx = fz_new_context(nullptr, nullptr, FZ_STORE_UNLIMITED);
    if (!ctx) return kAppendNoContext;
    fz_buffer* buffer = nullptr;
    int result = Merge(ctx, first, second, &buffer);
    if (buffer) {
        unsigned char* data = nullptr;
        size_t size = fz_buffer_storage(ctx, buffer, &data);
        merged.assign(data, data + size);
        fz_drop_buffer(ctx, buffer);
    }
    fz_flush_warnings(ctx);
    fz_drop_context(ctx);
    return result;
}

int AppendProductInfo(const CString& offerPdfPath, int* writeCause) {
    std::vector<BYTE> offer;
    std::span<const BYTE> productInformation = FindRcData(kProductInformation);
    if (!ReadPdfFile(offerPdfPath, offer) || productInformation.empty()) return kAppendInputFailed;
    std::vector<BYTE> merged;
    int result = MergePdfDocuments(offer, productInformation, merged);
    if (result != kAppendDone) return result;
    const int cause = WritePdfFile(offerPdfPath, merged);
    if (writeCause) *writeCause = cause;
    return cause == CFileException::none ? kAppendDone : kAppendSaveFailed;
}
