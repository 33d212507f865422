#pragma once

#include "platform/cmd_target.h"

#include <QString>

namespace platform {

/** A document that holds no data: opening reads nothing and saving writes nothing. */
class Document : public CommandTarget {
public:
    virtual bool OnNewDocument();
    virtual bool OnOpenDocument(const QString& path);
    virtual bool OnSaveDocument(const QString& path);
    Document();
};

}  // namespace platform
