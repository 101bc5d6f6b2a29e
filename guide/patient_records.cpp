#include "guide/patient_records.h"

#include <algorithm>

namespace {

// Whether a fitting for `newer` takes the place of a record for `older`. A
// record that names no eye cannot stand beside one that does: one order sheet
// would then hold a lens that no one can tell apart from the other.
bool replaces(Eye newer, Eye older)
{
    return newer == Eye::NotStated || older == Eye::NotStated || newer == older;
}

int pageOrder(Eye eye)
{
    switch (eye) {
    case Eye::Right: return 0;
    case Eye::Left: return 1;
    case Eye::NotStated: return 2;
    }
    Q_UNREACHABLE();
}

} // namespace

void PatientRecords::chooseEye(Eye eye)
{
    m_eye = eye;
    if (m_underWay)
        m_fitting.setEye(eye);
}

void PatientRecords::beginFitting()
{
    if (!m_fitting.isEmpty()) {
        std::erase_if(m_kept, [this](const FittingRecord &kept) {
            return replaces(m_fitting.eye(), kept.eye());
        });
        m_kept.push_back(m_fitting);
    }
    m_fitting.beginFitting();
    m_fitting.setEye(m_eye);
    m_underWay = true;
}

void PatientRecords::forgetAll()
{
    m_kept.clear();
    m_fitting.beginFitting();
    m_eye = Eye::NotStated;
    m_fitting.setEye(m_eye);
}

std::vector<const FittingRecord *> PatientRecords::records() const
{
    std::vector<const FittingRecord *> shown;
    for (const FittingRecord &kept : m_kept) {
        if (m_fitting.isEmpty() || !replaces(m_fitting.eye(), kept.eye()))
            shown.push_back(&kept);
    }
    if (!m_fitting.isEmpty())
        shown.push_back(&m_fitting);
    std::stable_sort(shown.begin(), shown.end(),
                     [](const FittingRecord *a, const FittingRecord *b) {
                         return pageOrder(a->eye()) < pageOrder(b->eye());
                     });
    return shown;
}

QString PatientRecordsText(const PatientRecords &records)
{
    QStringList parts;
    for (const FittingRecord *record : records.records())
        parts << EyeHeading(record->eye()) + u'\n' + FittingRecordText(*record);
    return parts.join(u'\n');
}
