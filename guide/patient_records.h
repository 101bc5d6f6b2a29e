#pragma once

// The records of one patient's fittings, one for each eye, in memory only.
// The windows feed the fitting under way; the copy and the printed page show
// what is kept, the fitting under way in place of the records it replaces:
//
//   fitting under way for   replaces the kept record of
//   the right eye           the right eye, and one that names no eye
//   the left eye            the left eye, and one that names no eye
//   no eye stated           every eye
//
// An eye chosen while a fitting is under way is that fitting's eye, and the
// next one's; chosen between fittings, only the next one's: the fitting just
// finished keeps the eye it was made for. Replacing waits for the next
// fitting to begin, so that an eye chosen late for the fitting under way
// takes nothing away from the other eye.

#include "guide/fitting_record.h"

#include <QString>

#include <vector>

class PatientRecords
{
public:
    // The record that the windows feed; always the same object.
    FittingRecord &fitting() { return m_fitting; }
    const FittingRecord &fitting() const { return m_fitting; }

    // The eye chosen: of the fitting under way, and of the next one.
    Eye eye() const { return m_eye; }
    void chooseEye(Eye eye);

    // A new fitting, for the eye chosen: the one before is kept, in place of
    // those it replaces.
    void beginFitting();
    // The fitting's windows have closed: its record stays as it is, and names
    // the eye it was made for.
    void endFitting() { m_underWay = false; }

    // "New patient": forgets every record and the eye chosen. A fitting under
    // way goes on, its record begun afresh as the new patient's; a proposal
    // made but not yet taken on stays pending, as the keratometry window
    // still shows it.
    void forgetAll();

    // Nothing to copy or print.
    bool isEmpty() const { return m_kept.empty() && m_fitting.isEmpty(); }

    // What the copy and the page show, right eye first, then left; a record
    // that names no eye is alone.
    std::vector<const FittingRecord *> records() const;

private:
    std::vector<FittingRecord> m_kept;
    FittingRecord m_fitting; // under way, or the last one made
    Eye m_eye = Eye::NotStated;
    bool m_underWay = false;
};

// Each record headed by its eye (EyeHeading), its lens to order naming the
// eye; a blank line between two records. Lines end with '\n'; empty when
// nothing is kept.
QString PatientRecordsText(const PatientRecords &records);
