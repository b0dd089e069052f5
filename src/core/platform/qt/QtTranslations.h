#pragma once

class QCoreApplication;

// Qt's own texts (standard buttons, the file picker, the text fields' menu) in Czech, as
// the program's own are. Qt's translations of the installation are used; false when they
// are missing, and Qt then speaks English.
bool installQtCzechTranslations(QCoreApplication& application);
