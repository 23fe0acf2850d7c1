// STUB: replaced by the unit's real window.
#include "forms/about.h"

TFormAbout *FormAbout = nullptr;

namespace About {
bool CenteredOnce = false;
void Initialize() { CenteredOnce = false; }
}

TFormAbout::TFormAbout()
    : look::FixedDialog("FormAbout", QString(), QSize(200, 100), &About::CenteredOnce)
{
}
