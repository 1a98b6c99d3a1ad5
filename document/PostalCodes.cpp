/*
 * Answers questions over the postal-code directory and the flood-endangered code list. The lookup
 * halves the ascending directory to land on any entry of a code. It then widens to the run of
 * entries that share that code, so callers get the run's first index and length. The flood list is
 * a separate ascending table searched by the standard binary search.
 */
#include "document/PostalCodes.h"

#include <algorithm>
#include <iterator>

namespace {

// Postal codes of the flood-endangered settlements, ascending.
constexpr int g_FloodZonePostalCodeTable[] = {
    1007, 3042, 3381, 3382, 3384, 3385, 3386, 3418, 3443, 3444, 3450, 3458, 3459, 3461, 3462, 3464,
    3465, 3466, 3467, 3565, 3578, 3579, 3580, 3586, 3587, 3588, 3589, 3591, 3592, 3594, 3910, 3921,
    3922, 3924, 3925, 3926, 3927, 3928, 3929, 3931, 3933, 3941, 3942, 3943, 3954, 3955, 3956, 3961,
    3962, 3963, 3964, 3965, 3967, 3971, 3972, 3973, 3974, 3976, 3977, 3978, 3985, 3987, 4060, 4065,
    4066, 4075, 4090, 4096, 4097, 4100, 4103, 4116, 4117, 4118, 4121, 4122, 4123, 4124, 4125, 4132,
    4133, 4134, 4136, 4137, 4138, 4141, 4142, 4144, 4145, 4146, 4162, 4163, 4164, 4173, 4174, 4175,
    4176, 4177, 4181, 4440, 4450, 4455, 4456, 4463, 4465, 4466, 4467, 4468, 4471, 4474, 4475, 4482,
    4483, 4484, 4487, 4488, 4491, 4492, 4493, 4494, 4495, 4496, 4501, 4502, 4503, 4511, 4515, 4516,
    4517, 4521, 4522, 4523, 4524, 4525, 4544, 4545, 4546, 4547, 4562, 4564, 4600, 4621, 4622, 4623,
    4624, 4625, 4627, 4628, 4634, 4635, 4641, 4643, 4645, 4646, 4721, 4731, 4732, 4733, 4734, 4737,
    4741, 4751, 4752, 4754, 4803, 4804, 4811, 4812, 4813, 4824, 4826, 4831, 4832, 4833, 4834, 4835,
    4836, 4841, 4842, 4843, 4844, 4845, 4900, 4911, 4912, 4913, 4914, 4921, 4922, 4931, 4932, 4933,
    4934, 4935, 4936, 4937, 4941, 4942, 4943, 4944, 4945, 4946, 4947, 4948, 4951, 4952, 4953, 4954,
    4955, 4956, 4961, 4962, 4963, 4964, 4965, 4966, 4967, 4968, 4972, 4975, 4976, 4977, 5051, 5053,
    5061, 5062, 5063, 5064, 5065, 5071, 5081, 5135, 5137, 5142, 5211, 5212, 5213, 5222, 5231, 5232,
    5233, 5234, 5235, 5241, 5310, 5323, 5340, 5349, 5350, 5358, 5362, 5400, 5411, 5452, 5500, 5502,
    5510, 5515, 5516, 5520, 5525, 5526, 5527, 5530, 5534, 5536, 5537, 5538, 5539, 5540, 5561, 5621,
    5622, 5623, 5624, 5630, 5641, 5643, 5650, 5672, 5703, 5711, 5712, 5720, 5725, 5726, 5727, 5731,
    6624,
};

// Plain halving search; which of several equal entries it lands on is part of the answer.
int FindAnyIndex(int code) {
    // Searches the closed range low..high; an empty directory makes high -1, so the loop never
    // runs and the answer is -1.
    int low = 0;
    int high = g_PostalCodeTableSize - 1;
    while (low <= high) {
        const int middle = (low + high) / 2;
        const int found = g_PostalCodeTable[middle].Code;
        // Returns at the first probe that matches, which with repeated codes need not be the first
        // of them: in codes 1000, 1000, 2000, 3000, 3000 a search for 1000 probes index 2, then
        // index 0.
        if (found == code) return middle;
        if (found < code)
            low = middle + 1;
        else
            high = middle - 1;
    }
    return -1;
}

}  // namespace

int PostalCodeCount() { return g_PostalCodeTableSize; }

PostalCodeEntry GetPostalCodeEntry(int index) {
    if (index < 0 || index >= g_PostalCodeTableSize) return {0, ""};
    return g_PostalCodeTable[index];
}

CString LookupPostalCode(int code, int& count, int& firstIndex) {
    const int landed = FindAnyIndex(code);
    if (landed < 0) {
        count = 0;
        firstIndex = -1;
        return CString();
    }
    // The settlements of a code stand together around the entry found.
    int first = landed;
    while (first > 0 && g_PostalCodeTable[first - 1].Code == code) --first;
    int last = landed;
    while (last + 1 < g_PostalCodeTableSize && g_PostalCodeTable[last + 1].Code == code) ++last;
    // In the example above the walks leave first at 0 and move last to 1, giving firstIndex 0 and
    // count 2.
    firstIndex = first;
    count = last - first + 1;
    // The name is that of the landed entry, not necessarily the first of the run.
    return CString(g_PostalCodeTable[landed].Settlement);
}

int IsFloodZonePostalCode(int code) {
    // std::binary_search relies on the table staying ascending; an entry added out of order may go
    // unfound.
    const bool listed =
        std::binary_search(std::begin(g_FloodZonePostalCodeTable), std::end(g_FloodZonePostalCodeTable), code);
    return listed ? 1 : 0;
}
