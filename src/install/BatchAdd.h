#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "exec/ToolGateway.h"

class QProgressDialog;
class QWidget;

namespace gantrel {

struct FeatureContext;

// Many images at once: each read with cdvd_info (cdvd_info2 where the tool has it) as a single
// image is, and queued as an install of its own, as the media type the tool read from it.
// What the tool finds no PS2 game in gets no row and is told in one message at the end. A
// progress window shows while the images are read, and its Cancel stops the reading (the rows
// added so far stay).
class BatchAdd {
    Q_DECLARE_TR_FUNCTIONS(BatchAdd)

public:
    static constexpr const char* kProgressName = "dlgReadingImages";

    // What every row gets from the install panel.
    struct Choices {
        QString target;  // the console's address or the disk's device
        // The media type of an image whose type the tool does not tell.
        bool dvd = true;
        QString type;   // "DVD-ROM" or "CD-ROM"
        QString flags;  // "+1+3", or empty
    };

    BatchAdd(FeatureContext& context, QWidget& window);

    // Returns how many jobs were added.
    int AddImages(ToolSession& session, const QStringList& files, const Choices& choices);

    // Whether a file's name is that of an image the install panel takes.
    static bool IsImageFile(const QString& path);
    // The image files of a folder (not of its folders), in the order of their names.
    static QStringList ImagesIn(const QString& folder);

private:
    FeatureContext& m_context;
    QWidget& m_window;
};

}  // namespace gantrel
