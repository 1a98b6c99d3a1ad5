// Binary streams of the program's files: little-endian numbers, texts as Windows-1250 bytes behind
// a length prefix, dates as status and day count. Reading past the end of the input throws
// CArchiveException(endOfFile); a text longer than kMaxTextBytes throws
// CArchiveException(genericException).
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/core/AfxTypes.h"
#include "platform/core/CException.h"
#include "platform/core/CFile.h"
#include "platform/core/CString.h"
#include "platform/core/LittleEndian.h"

class COleDateTime;


class CArchive {
public:
    enum Mode : UINT { store = 0, load = 1 };

    // No file of the program holds a longer text: reading one throws CArchiveException, as for any
    // damaged file, and the program's writers refuse to store one.
    static constexpr ULONGLONG kMaxTextBytes = 1024 * 1024;

    CArchive(CFile* file, UINT mode, int bufSize = 4096);
    // A storing archive still open writes out what it holds; errors are left to the file's Close().
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsLoading() const { return m_loading; }
    BOOL IsStoring() const { return !m_loading; }
    CFile* GetFile() const { return m_file; }

    // Raw bytes. Read returns fewer than asked only at the end of the input.
    UINT Read(void* buffer, UINT count);
    void Write(const void* buffer, UINT count);
    void Flush();
    // Writes out what is buffered and detaches from the file, which stays open.
    void Close();

    CArchive& operator<<(int value);
    CArchive& operator<<(unsigned int value);
    CArchive& operator<<(short value);
    CArchive& operator<<(unsigned short value);
    CArchive& operator<<(unsigned char value);
    CArchive& operator<<(double value);
    CArchive& operator<<(float value);
    CArchive& operator<<(const CString& text);
    CArchive& operator<<(const COleDateTime& date);

    // A file holds tens of thousands of numbers: each one is taken straight from the buffer here,
    // without a call, while the buffer holds it.
    CArchive& operator>>(int& value) { value = Get<int>(); return *this; }
    CArchive& operator>>(unsigned int& value) { value = Get<unsigned int>(); return *this; }
    CArchive& operator>>(short& value) { value = Get<short>(); return *this; }
    CArchive& operator>>(unsigned short& value) { value = Get<unsigned short>(); return *this; }
    CArchive& operator>>(unsigned char& value) { value = Get<unsigned char>(); return *this; }
    CArchive& operator>>(double& value) { value = Get<double>(); return *this; }
    CArchive& operator>>(float& value) { value = Get<float>(); return *this; }
    // Most texts are short and lie in the buffer whole, a one-byte length and the bytes after it:
    // they are converted straight from the buffer into the text, without a call on the way.
    CArchive& operator>>(CString& text) {
        if (m_loading && m_begin < m_end) {
            const size_t length = m_buffer[m_begin];
            if (length < 0xFF && m_end - m_begin > length) {
                text.AssignCp1250({reinterpret_cast<const char*>(m_buffer.data() + m_begin + 1), length});
                m_begin += 1 + length;
                return *this;
            }
        }
        ReadText(text);
        return *this;
    }
    CArchive& operator>>(COleDateTime& date);

private:
    template <class T> void Put(T value);
    template <class T> T Get() {
        if (m_loading && m_end - m_begin >= sizeof(T)) {
            const T value = little_endian::Read<T>(m_buffer.data() + m_begin);
            m_begin += sizeof(T);
            return value;
        }
        BYTE bytes[sizeof(T)];
        ReadExactly(bytes, sizeof bytes);
        return little_endian::Read<T>(bytes);
    }
    void ReadExactly(void* buffer, size_t count);
    size_t Fill();
    void WriteTextLength(ULONGLONG length);
    ULONGLONG ReadTextLength(bool& wide);
    void ReadText(CString& text);
    std::string ReadBytes(ULONGLONG count);

    CFile* m_file;
    bool m_loading;
    std::vector<BYTE> m_buffer;
    size_t m_begin = 0;  // loading: next unread byte of the buffer
    size_t m_end = 0;    // loading: end of the bytes read; storing: bytes waiting to be written
};
