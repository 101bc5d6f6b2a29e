// The captions of the five windows' layout tables, for lupdate only: the rows
// keep them as u"" literals, which lupdate cannot read. FormWindow translates
// each caption in its form's context (an option's in "PhotographMeanings",
// from the guide's table). Nothing compiles this file.

const char *const LayoutCaptions[] = {
    QT_TRANSLATE_NOOP("frmPrinc", "Fitting guide"),
    QT_TRANSLATE_NOOP("frmPrinc", "Determine the trial lens base curve :"),
    QT_TRANSLATE_NOOP("frmPrinc", "Flat K :"),
    QT_TRANSLATE_NOOP("frmPrinc", "Steep K :"),
    QT_TRANSLATE_NOOP("frmPrinc", "&Ok"),
    QT_TRANSLATE_NOOP("frmPrinc", "&Clear"),
    QT_TRANSLATE_NOOP("frmPrinc", "Initial trial lens base curve :"),
    QT_TRANSLATE_NOOP("frmPrinc", "&Next -->"),

    QT_TRANSLATE_NOOP("frmCentral", "Assess central fit"),
    QT_TRANSLATE_NOOP("frmCentral", "Enter the trial lens parameters :"),
    //: Base curve, over its field: the abbreviation a lens order uses, in 33 pixels.
    QT_TRANSLATE_NOOP("frmCentral", "B.C. :"),
    //: Power, over its field: an abbreviation, in 41 pixels.
    QT_TRANSLATE_NOOP("frmCentral", "Pow :"),
    //: Diameter, over its field: an abbreviation, in 41 pixels.
    QT_TRANSLATE_NOOP("frmCentral", "Diam :"),
    QT_TRANSLATE_NOOP("frmCentral", "Edge Lift :"),
    QT_TRANSLATE_NOOP("frmCentral", "&Next -->"),
    QT_TRANSLATE_NOOP("frmCentral", "( ignore peripheral fit at this stage )"),
    QT_TRANSLATE_NOOP("frmCentral", "Is this the fit you get immediately after blink ?"),
    QT_TRANSLATE_NOOP("frmCentral", "&Yes"),
    QT_TRANSLATE_NOOP("frmCentral", "&No"),
    QT_TRANSLATE_NOOP("frmCentral", "Base curve in mm"),
    QT_TRANSLATE_NOOP("frmCentral", "Power in dioptres"),
    QT_TRANSLATE_NOOP("frmCentral", "Diameter in mm"),

    QT_TRANSLATE_NOOP("frmChoose", "Assess central fit"),
    QT_TRANSLATE_NOOP("frmChoose", "Choose the picture that best illustrates the current lens fit :"),
    QT_TRANSLATE_NOOP("frmChoose", "&Ok"),

    QT_TRANSLATE_NOOP("frmChoose2", "Assess the periphery"),
    QT_TRANSLATE_NOOP("frmChoose2",
                      "Now that you have achieved optimum central fit, assess the periphery."),
    QT_TRANSLATE_NOOP("frmChoose2", "&Ok"),

    QT_TRANSLATE_NOOP("frmFinal", "Power adjustment"),
    QT_TRANSLATE_NOOP("frmFinal", "Define final lens power."),
    QT_TRANSLATE_NOOP("frmFinal",
                      "Do a careful over-refraction using +/- 1.00 D steps initially and refine with "
                      "0.50 D and 0.25 D steps. Be sure the final over refraction is performed in a "
                      "well lit room to approximate normal light condition and pupil size."),
    //: Beside the over-refraction field, on two short lines of 57 pixels.
    QT_TRANSLATE_NOOP("frmFinal", "Enter over- refraction"),
    QT_TRANSLATE_NOOP("frmFinal", "&OK"),
    QT_TRANSLATE_NOOP("frmFinal", "Order this lens :"),
    QT_TRANSLATE_NOOP("frmFinal", "&Close"),
    QT_TRANSLATE_NOOP("frmFinal", "Over-refraction in dioptres"),
};
