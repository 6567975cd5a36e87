#include "window/translators.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

namespace {

// Kept in ~/.config/Zelvano/Zelvano.conf with the program's other choices.
constexpr char kOrganizacion[] = "Zelvano";
constexpr char kClaveIdioma[] = "General/idioma";  // "es" or "en"

// The dialog's model with its date column in the default locale.
class TFechasEnIdioma : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& indice, int papel) const override
    {
        constexpr int kColumnaFecha = 3;  // name, size, type, date modified
        if (papel == Qt::DisplayRole && indice.column() == kColumnaFecha)
            if (const auto* ficheros = qobject_cast<const QFileSystemModel*>(sourceModel()))
                return QLocale().toString(ficheros->lastModified(mapToSource(indice)), QLocale::ShortFormat);
        return QIdentityProxyModel::data(indice, papel);
    }
};

}  // namespace

void FechasEnIdioma(QFileDialog& dialogo) { dialogo.setProxyModel(new TFechasEnIdioma(&dialogo)); }

void InstalaTraductores(TIdioma idioma)
{
    // One pair for the whole application, replaced at each choice.
    static QTranslator propio, qt;
    QCoreApplication::removeTranslator(&propio);
    QCoreApplication::removeTranslator(&qt);
    const QString codigo = QLatin1String(CodigoIdioma(idioma));
    QLocale::setDefault(idioma == idIngles ? QLocale(QLocale::English, QLocale::UnitedStates)
                                           : QLocale(QLocale::Spanish, QLocale::Spain));
    // Spanish is the program's source language: it needs no translation of its own.
    if (idioma != idEspanol && propio.load(QStringLiteral(":/i18n/zelvano_%1.qm").arg(codigo)))
        QCoreApplication::installTranslator(&propio);
    if (qt.load(QStringLiteral("qtbase_") + codigo, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt);
}

TIdioma IdiomaPreferido()
{
    const QString guardado = QSettings(kOrganizacion, "Zelvano").value(kClaveIdioma).toString();
    if (const std::optional<TIdioma> i = IdiomaDeCodigo(guardado.toStdString())) return *i;
    return IdiomaDelEntorno();
}

void GuardaIdioma(TIdioma idioma)
{
    QSettings(kOrganizacion, "Zelvano").setValue(kClaveIdioma, QLatin1String(CodigoIdioma(idioma)));
}

QString TextoMenu(const char* fuente) { return QCoreApplication::translate("Menus", fuente); }
