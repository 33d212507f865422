#include "app/pendra_doc.h"

bool CPendraDoc::OnNewDocument()
{
    return platform::Document::OnNewDocument();
}
