/*
 * Implements a buffered binary archive over a CFile. When storing, bytes collect in m_buffer and
 * go to the file when the buffer is full, or on Flush, Close or destruction. When loading, Fill
 * refills the buffer and bytes are handed out from m_begin up to m_end. Numbers pass through Put
 * and Get as little-endian bytes. Texts are stored as Windows-1250 bytes behind a variable-length
 * prefix, and read back either as those bytes or, after the 0xFFFE marker, as UTF-16 units. m_end
 * means different things in each mode, so an archive serves one direction only.
 */
#include "platform/core/CArchive.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#include "platform/core/COleDateTime.h"
#include "platform/core/CodePage1250.h"

// Doubles, including the day count of a date, go into files as eight raw bytes, so the build is
// refused on a platform whose double is not IEEE 754.
static_assert(std::numeric_limits<double>::is_iec559, "the files hold IEEE 754 doubles");

namespace {

// Texts are read in pieces of this size, so that a damaged length never allocates more than the
// input actually holds.
constexpr size_t kTextPiece = 64 * 1024;

}  // namespace

CArchive::CArchive(CFile* file, UINT mode, int bufSize)
    : m_file(file), m_loading(mode & load), m_buffer(static_cast<size_t>(std::max(bufSize, 16))) {}

CArchive::~CArchive() {
    // A loading archive, or one already detached by Close, has nothing to write.
    if (!m_file || m_loading) return;
    try {
        Flush();
    } catch (const CException&) {
        // The file remembers the failed write and refuses to replace its target on Close().
    }
}

void CArchive::Close() {
    Flush();
    m_file = nullptr;
}

void CArchive::Flush() {
    if (!m_file || m_loading || m_end == 0) return;
    // m_end is cleared before the file's Write, so if that Write throws, a later Flush or the
    // destructor does not send the same bytes again.
    const size_t pending = m_end;
    m_end = 0;
    m_file->Write(m_buffer.data(), static_cast<UINT>(pending));
}

void CArchive::Write(const void* buffer, UINT count) {
    if (!m_file || m_loading) throw CArchiveException(CArchiveException::genericException);
    const BYTE* bytes = static_cast<const BYTE*>(buffer);
    while (count > 0) {
        // Flushing only when the buffer is full gathers small writes; with 4096 bytes free, a
        // 10000-byte write sends 4096, then 4096, and leaves 1808 buffered.
        if (m_end == m_buffer.size()) Flush();
        const size_t n = std::min<size_t>(count, m_buffer.size() - m_end);
        std::memcpy(m_buffer.data() + m_end, bytes, n);
        m_end += n;
        bytes += n;
        count -= static_cast<UINT>(n);
    }
}

// Reads the next piece of the file into the buffer; the number of bytes now available.
size_t CArchive::Fill() {
    m_begin = 0;
    m_end = m_file->Read(m_buffer.data(), static_cast<UINT>(m_buffer.size()));
    return m_end;
}

UINT CArchive::Read(void* buffer, UINT count) {
    if (!m_file || !m_loading) throw CArchiveException(CArchiveException::genericException);
    BYTE* bytes = static_cast<BYTE*>(buffer);
    UINT done = 0;
    while (done < count) {
        // The copy stops short only when Fill gets no bytes, which is the end of the input.
        if (m_begin == m_end && Fill() == 0) break;
        const size_t n = std::min<size_t>(count - done, m_end - m_begin);
        std::memcpy(bytes + done, m_buffer.data() + m_begin, n);
        m_begin += n;
        done += static_cast<UINT>(n);
    }
    return done;
}

void CArchive::ReadExactly(void* buffer, size_t count) {
    if (Read(buffer, static_cast<UINT>(count)) != count) throw CArchiveException(CArchiveException::endOfFile);
}

template <class T>
void CArchive::Put(T value) {
    BYTE bytes[sizeof(T)];
    little_endian::Write(value, bytes);
    Write(bytes, sizeof bytes);
}

CArchive& CArchive::operator<<(int value) { Put(value); return *this; }
CArchive& CArchive::operator<<(unsigned int value) { Put(value); return *this; }
CArchive& CArchive::operator<<(short value) { Put(value); return *this; }
CArchive& CArchive::operator<<(unsigned short value) { Put(value); return *this; }
CArchive& CArchive::operator<<(unsigned char value) { Put(value); return *this; }
CArchive& CArchive::operator<<(double value) { Put(value); return *this; }
CArchive& CArchive::operator<<(float value) { Put(value); return *this; }


// The shortest prefix: one byte below 255, then 0xFF and a 16-bit length below 0xFFFE (that
// value marks a wide text), then 0xFF 0xFFFF and a 32-bit length, then a 64-bit one.
void CArchive::WriteTextLength(ULONGLONG length) {
    // For example, 300 becomes 0xFF and the WORD 300 (three bytes); 70000 becomes 0xFF, 0xFFFF and
    // the DWORD 70000.
    if (length < 0xFF) {
        Put<BYTE>(static_cast<BYTE>(length));
        return;
    }
    Put<BYTE>(0xFF);
    if (length < 0xFFFE) {
        Put<WORD>(static_cast<WORD>(length));
        return;
    }
    Put<WORD>(0xFFFF);
    if (length < 0xFFFFFFFF) {
        Put<DWORD>(static_cast<DWORD>(length));
        return;
    }
    Put<DWORD>(0xFFFFFFFF);
    Put<ULONGLONG>(length);
}

ULONGLONG CArchive::ReadTextLength(bool& wide) {
    wide = false;
    const BYTE byteLength = Get<BYTE>();
    if (byteLength < 0xFF) return byteLength;
    WORD wordLength = Get<WORD>();
    // After 0xFF 0xFFFE comes a second prefix of the same shape, which counts UTF-16 units rather
    // than bytes.
    if (wordLength == 0xFFFE) {
        wide = true;
        const BYTE wideByteLength = Get<BYTE>();
        if (wideByteLength < 0xFF) return wideByteLength;
        wordLength = Get<WORD>();
    }
    if (wordLength < 0xFFFF) return wordLength;
    const DWORD dwordLength = Get<DWORD>();
    if (dwordLength < 0xFFFFFFFF) return dwordLength;
    return Get<ULONGLONG>();
}

std::string CArchive::ReadBytes(ULONGLONG count) {
    std::string bytes;
    while (bytes.size() < count) {
        // The string grows by at most 64 KiB before each piece is read, so a length larger than
        // the input ends in endOfFile after one surplus piece at most.
        const size_t piece = static_cast<size_t>(std::min<ULONGLONG>(count - bytes.size(), kTextPiece));
        const size_t old = bytes.size();
        bytes.resize(old + piece);
        ReadExactly(bytes.data() + old, piece);
    }
    return bytes;
}

CArchive& CArchive::operator<<(const CString& text) {
    const std::string bytes = text.ToCp1250();
    // The prefix counts code-page bytes, which is what ReadText and the inline operator>> expect.
    WriteTextLength(bytes.size());
    Write(bytes.data(), static_cast<UINT>(bytes.size()));
    return *this;
}

// A text whose length takes more than one byte, or which the buffer does not hold whole.
void CArchive::ReadText(CString& text) {
    bool wide = false;
    const ULONGLONG length = ReadTextLength(wide);
    // The limit is checked before anything is allocated; a wide text takes two bytes per unit, so
    // its limit is half.
    if (length > (wide ? kMaxTextBytes / 2 : kMaxTextBytes)) throw CArchiveException(CArchiveException::genericException);
    if (!wide) {
        if (m_loading && m_end - m_begin >= length) {  // the text is in the buffer already
            text.AssignCp1250({reinterpret_cast<const char*>(m_buffer.data() + m_begin), static_cast<size_t>(length)});
            m_begin += static_cast<size_t>(length);
        } else {
            text.AssignCp1250(ReadBytes(length));
        }
        return;
    }
    const std::string bytes = ReadBytes(length * 2);
    std::u16string units(static_cast<size_t>(length), u'\0');
    for (size_t i = 0; i < units.size(); ++i)
        units[i] = little_endian::Read<char16_t>(reinterpret_cast<const BYTE*>(bytes.data()) + 2 * i);
    text = CString(cp1250::Utf16ToUtf8InCodePage(units));
}

CArchive& CArchive::operator<<(const COleDateTime& date) {
    // The status goes first, then the day count; operator>> reads them in the same order.
    Put<int>(static_cast<int>(date.m_status));
    Put<double>(date.m_dt);
    return *this;
}

CArchive& CArchive::operator>>(COleDateTime& date) {
    date.m_status = static_cast<COleDateTime::DateTimeStatus>(Get<int>());
    date.m_dt = Get<double>();
    return *this;
}
