#include "output/AppendProductInfo.h"

#include <mupdf/fitz.h>
#include <mupdf/pdf.h>

#include <functional>

#include "output/PdfFile.h"
#include "platform/core/CException.h"
#include "platform/core/Resources.h"

// The PDF library reports errors by jumping back to the fz_try of the function that called it.
// Every function below therefore catches the library's errors in its own frame, holds only the
// library's own objects, released in fz_always, and gives a failure to its caller as a result; no
// jump ever leaves one of our functions.

fz_context* g_MergeContext = nullptr;
pdf_document* g_MergeTargetDoc = nullptr;
pdf_document* g_MergeSourceDoc = nullptr;

namespace {

constexpr UINT kProductInformation = 156;

// What a copied page takes from its source page, once the page tree's inherited items have been
// copied down onto the page.
pdf_obj* const kPageKeys[] = {PDF_NAME(Contents), PDF_NAME(Resources), PDF_NAME(MediaBox),
                              PDF_NAME(CropBox),  PDF_NAME(BleedBox),  PDF_NAME(TrimBox),
                              PDF_NAME(ArtBox),   PDF_NAME(Rotate),    PDF_NAME(UserUnit)};

}  // namespace

bool GraftPage(int page, int position, pdf_graft_map* map) {
    fz_context* ctx = g_MergeContext;
    pdf_obj* copy = nullptr;
    pdf_obj* reference = nullptr;
    fz_var(copy);
    fz_var(reference);
    fz_try(ctx) {
        pdf_obj* source = pdf_lookup_page_obj(ctx, g_MergeSourceDoc, page - 1);
        pdf_flatten_inheritable_page_items(ctx, source);
        copy = pdf_new_dict(ctx, g_MergeTargetDoc, 4);
        pdf_dict_put(ctx, copy, PDF_NAME(Type), PDF_NAME(Page));
        for (pdf_obj* key : kPageKeys) {
            if (pdf_obj* value = pdf_dict_get(ctx, source, key))
                pdf_dict_put_drop(ctx, copy, key, pdf_graft_mapped_object(ctx, map, value));
        }
        pdf_obj* added = copy;
        copy = nullptr;
        reference = pdf_add_object_drop(ctx, g_MergeTargetDoc, added);
        // The library counts from 0 and takes a negative place as "after the last page".
        pdf_insert_page(ctx, g_MergeTargetDoc, position - 1, reference);
    }
    fz_always(ctx) {
        pdf_drop_obj(ctx, reference);
        pdf_drop_obj(ctx, copy);
    }
    fz_catch(ctx) {
        return false;
    }
    return true;
}

bool MergePageRange(const char* range) {
    fz_context* ctx = g_MergeContext;
    pdf_graft_map* map = nullptr;
    fz_var(map);
    fz_try(ctx) {
        const int count = pdf_count_pages(ctx, g_MergeSourceDoc);
        if (count == 0) fz_throw(ctx, FZ_ERROR_GENERIC, "no pages");
        // One graft map per source copies what its pages share (fonts, images) once.
        map = pdf_new_graft_map(ctx, g_MergeTargetDoc);
        int first = 0;
        int last = 0;
        const char* rest = range;
        while ((rest = fz_parse_page_range(ctx, rest, &first, &last, count))) {
            const int step = first <= last ? 1 : -1;
            for (int page = first;; page += step) {
                if (!GraftPage(page, -1, map)) fz_throw(ctx, FZ_ERROR_GENERIC, "page not copied");
                if (page == last) break;
            }
        }
    }
    fz_always(ctx) {
        pdf_drop_graft_map(ctx, map);
    }
    fz_catch(ctx) {
        return false;
    }
    return true;
}

namespace {

// Appends every page of the document in the bytes to the merge's target.
bool AppendPages(std::span<const BYTE> bytes) {
    fz_context* ctx = g_MergeContext;
    fz_stream* stream = nullptr;
    fz_var(stream);
    fz_try(ctx) {
        stream = fz_open_memory(ctx, bytes.data(), bytes.size());
        g_MergeSourceDoc = pdf_open_document_with_stream(ctx, stream);
    }
    fz_always(ctx) {
        fz_drop_stream(ctx, stream);
    }
    fz_catch(ctx) {
        return false;
    }
    const bool copied = MergePageRange("1-N");
    pdf_drop_document(ctx, g_MergeSourceDoc);
    g_MergeSourceDoc = nullptr;
    return copied;
}

// The document written with unused objects removed and the cross-reference table compacted, into
// a buffer that starts with room for `expected` bytes.
fz_buffer* Write(fz_context* ctx, pdf_document* document, size_t expected) {
    fz_buffer* buffer = nullptr;
    fz_output* out = nullptr;
    fz_var(buffer);
    fz_var(out);
    fz_try(ctx) {
        pdf_write_options options{};
        pdf_parse_write_options(ctx, &options, "garbage=compact");
        buffer = fz_new_buffer(ctx, expected + 64 * 1024);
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

// The merged document is written into a buffer sized for both inputs at once: the copy takes
// what the two documents hold, less what the garbage collection drops.
int Merge(std::span<const BYTE> first, std::span<const BYTE> second, fz_buffer** merged) {
    fz_context* ctx = g_MergeContext;
    fz_try(ctx) {
        g_MergeTargetDoc = pdf_create_document(ctx);
    }
    fz_catch(ctx) {
        return kAppendNoDocument;
    }
    int result = kAppendDone;
    if (!AppendPages(first) || !AppendPages(second)) {
        result = kAppendInputFailed;
    } else if (!(*merged = Write(ctx, g_MergeTargetDoc, first.size() + second.size()))) {
        result = kAppendSaveFailed;
    }
    pdf_drop_document(ctx, g_MergeTargetDoc);
    g_MergeTargetDoc = nullptr;
    return result;
}

// Merges the two documents and hands the merged bytes to `take` while the library still holds
// them; the result of the merge, else what `take` returns.
int MergeThen(std::span<const BYTE> first, std::span<const BYTE> second,
              const std::function<int(std::span<const BYTE>)>& take) {
    // The context checks that the headers we build with match the library we link.
    g_MergeContext = fz_new_context(nullptr, nullptr, FZ_STORE_UNLIMITED);
    fz_context* ctx = g_MergeContext;
    if (!ctx) return kAppendNoContext;
    fz_buffer* buffer = nullptr;
    int result = Merge(first, second, &buffer);
    if (buffer) {
        unsigned char* data = nullptr;
        size_t size = fz_buffer_storage(ctx, buffer, &data);
        if (result == kAppendDone) result = take(std::span<const BYTE>(data, size));
        fz_drop_buffer(ctx, buffer);
    }
    fz_flush_warnings(ctx);
    fz_drop_context(ctx);
    g_MergeContext = nullptr;
    return result;
}

}  // namespace

int MergePdfDocuments(std::span<const BYTE> first, std::span<const BYTE> second, std::vector<BYTE>& merged) {
    return MergeThen(first, second, [&merged](std::span<const BYTE> bytes) {
        merged.assign(bytes.begin(), bytes.end());
        return kAppendDone;
    });
}

int AppendProductInfo(const CString& offerPdfPath, int* writeCause) {
    std::vector<BYTE> offer;
    if (!ReadPdfFile(offerPdfPath, offer)) return kAppendInputFailed;
    return AppendProductInfo(offerPdfPath, offer, writeCause);
}

int AppendProductInfo(const CString& offerPdfPath, std::span<const BYTE> offer, int* writeCause) {
    std::span<const BYTE> productInformation = FindRcData(kProductInformation);
    if (offer.empty() || productInformation.empty()) return kAppendInputFailed;
    return MergeThen(offer, productInformation, [&](std::span<const BYTE> merged) {
        const int cause = WritePdfFile(offerPdfPath, merged);
        if (writeCause) *writeCause = cause;
        return cause == CFileException::none ? kAppendDone : kAppendSaveFailed;
    });
}
