// The texts a page drew on the recording canvas, looked up by what they say.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/canvas/RecordingDevice.h"

inline std::vector<CanvasRecord> RunsOf(const RecordingDevice& device, const std::string& text) {
    std::vector<CanvasRecord> found;
    for (const CanvasRecord& r : device.Texts())
        if (r.run.text.Utf8() == text) found.push_back(r);
    return found;
}

// The one run of that text; a test failure when there is none or several.
inline CanvasRecord OnlyRunOf(const RecordingDevice& device, const std::string& text) {
    std::vector<CanvasRecord> found = RunsOf(device, text);
    if (found.size() != 1) ADD_FAILURE() << found.size() << " runs of: " << text;
    return found.empty() ? CanvasRecord{} : found[0];
}
