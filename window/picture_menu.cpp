// The "Imagen" menu of the main window: the picture saved at a chosen scale,
// copied to the clipboard, or drawn in every metric as one sheet.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>

#include "plane/frame.h"
#include "session/catalogue.h"
#include "session/view.h"
#include "session/image_file.h"
#include "session/pixel_scale.h"
#include "session/sheet.h"
#include "session/surface_image.h"
#include "texts/menus.h"
#include "window/main_window.h"
#include "window/translators.h"

namespace {

// The last folder and scale are kept between runs in ~/.config/Zelvano/Zelvano.conf.
constexpr char kOrganizacion[] = "Zelvano";
constexpr char kClaveCarpeta[] = "Imagen/carpeta";
constexpr char kClaveEscala[] = "Imagen/escala";
constexpr char kClaveEscalaHoja[] = "Imagen/escalaHoja";  // a sheet's scales are fewer: kept apart

// A save dialog with a scale choice under the file name. Qt's own dialog,
// not the desktop's, since only Qt's takes an extra row.
TVentanaPrincipal::TDestino DialogoGuardar(QWidget* padre, const TVentanaPrincipal::TPregunta& p)
{
    QFileDialog d(padre, p.titulo);
    d.setOption(QFileDialog::DontUseNativeDialog);
    // This has to come after DontUseNativeDialog, because a proxy model takes effect only in Qt's
    // own dialog.
    FechasEnIdioma(d);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    d.setNameFilters({QCoreApplication::translate("TVentanaPrincipal", "Imagen PNG (*.png)"), QCoreApplication::translate("TVentanaPrincipal", "Imagen PPM (*.ppm)")});
    // The suffix is added to a name typed without an ending, and the connection below keeps it in
    // step with the chosen filter: "figura" under the PPM filter comes back as "figura.ppm".
    // Escribe picks the format from that ending, so a translated filter text must keep its "*.ppm"
    // part.
    d.setDefaultSuffix("png");
    QObject::connect(&d, &QFileDialog::filterSelected, &d,
                     [&d](const QString& filtro) { d.setDefaultSuffix(filtro.contains("ppm") ? "ppm" : "png"); });
    d.setDirectory(QFileInfo(p.propuesta).absolutePath());
    d.selectFile(QFileInfo(p.propuesta).fileName());

    auto* escala = new QComboBox(&d);
    escala->setObjectName("Escala");
    // The item's text gives the size in pixels that results (for a 512 x 512 picture, scale 3
    // reads 1536 and 1536), while the scale itself travels as the item's data, so reading it back
    // doesn't depend on the language.
    for (int e : p.escalas)
        escala->addItem(TextoMenu(eopcionescala).arg(e).arg(e * p.tamano.width()).arg(e * p.tamano.height()),
                        e);
    // indexOf gives -1 for a scale that isn't offered; max turns that into the first entry, so the
    // box always starts with a choice.
    escala->setCurrentIndex(std::max(0, static_cast<int>(p.escalas.indexOf(p.escala))));
    // If the dialog's layout is not a grid the row is left out, and the scale selected above is
    // still the one returned.
    if (auto* rejilla = qobject_cast<QGridLayout*>(d.layout())) {
        const int fila = rejilla->rowCount();
        rejilla->addWidget(new QLabel(TextoMenu(eescala), &d), fila, 0);
        rejilla->addWidget(escala, fila, 1);
    }
    // A cancelled dialog returns an empty ruta, which PideYGuarda takes as "save nothing".
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    return {d.selectedFiles().front(), escala->currentData().toInt()};
}

// Encodes by the name's ending and writes the file whole; "" or the reason,
// in the window's language.
QString Escribe(const QImage& imagen, const QString& ruta, TIdioma idioma)
{
    const char* formato = ruta.endsWith(".ppm", Qt::CaseInsensitive) ? "PPM" : "PNG";
    QByteArray datos;
    std::string motivo;
    // The && keeps the file untouched when encoding fails; whichever step fails leaves its reason
    // in motivo.
    if (CodificaImagen(imagen, formato, datos, motivo) &&
        EscribeFicheroEntero(QFile::encodeName(ruta).toStdString(), datos, motivo, {}, idioma))
        return {};
    // Both values go into one arg call, so a "%2" that happens to be in the file's name is not
    // taken for a place to fill.
    return QCoreApplication::translate("TVentanaPrincipal", "No se pudo guardar la imagen en\n%1\n\n%2").arg(QString::fromStdString(RutaVisible(ruta.toStdString())), QString::fromStdString(motivo));
}

}  // namespace

void TVentanaPrincipal::CreaMenuImagen()
{
    // The dialog and the warning are reached only through these two members, so PideYGuarda and
    // GuardaHoja need them set before they run.
    PideDestino = [this](const TPregunta& p) { return DialogoGuardar(this, p); };
    AvisaFallo = [this](const QString& titulo, const QString& texto) { QMessageBox::warning(this, titulo, texto); };

    // The lambdas keep titulo as a bare pointer, so it must outlive the action, as a string
    // constant does. An empty atajo leaves the action without a shortcut.
    auto accion = [this](const char* nombre, const char* titulo, const char* atajo, void (TVentanaPrincipal::*hace)()) {
        QAction* a = imagen_->addAction(QString());
        a->setObjectName(nombre);
        Rotula([a, titulo] { a->setText(TextoMenu(titulo)); });
        if (*atajo) a->setShortcut(QKeySequence(atajo));
        connect(a, &QAction::triggered, this, [this, hace] { (this->*hace)(); });
    };
    accion("GuardarImagen1", eitemguardarimagen, "Ctrl+S", &TVentanaPrincipal::GuardaImagen);
    accion("CopiarImagen1", eitemcopiarimagen, "Ctrl+Shift+C", &TVentanaPrincipal::CopiaImagen);
    accion("HojaDeMetricas1", eitemhoja, "", &TVentanaPrincipal::GuardaHoja);
}

// The leading :: reaches the free function; without it the name would find this member, which
// takes no session.
QString TVentanaPrincipal::NombreImagen() const { return QString::fromStdString(::NombreImagen(sesion_)); }

// Shared by the picture and the sheet: it completes its own copy of pregunta, asks for the
// destination and hands it to guarda, which returns "" on success or the text to show.
void TVentanaPrincipal::PideYGuarda(TPregunta pregunta, const char* claveEscala,
                                     const std::function<QString(const QString&, int)>& guarda)
{
    QSettings ajustes(kOrganizacion, "Zelvano");
    QString carpeta = ajustes.value(kClaveCarpeta).toString();
    if (carpeta.isEmpty() || !QDir(carpeta).exists()) {
        carpeta = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        if (carpeta.isEmpty() || !QDir(carpeta).exists()) carpeta = QDir::homePath();
    }
    // propuesta arrives as a bare name and becomes a full path, which the dialog splits again into
    // folder and name.
    pregunta.propuesta = QDir(carpeta).filePath(pregunta.propuesta);
    pregunta.escala = ajustes.value(claveEscala, 1).toInt();
    // A stored scale that is no longer offered, or text that toInt reads as 0, falls back to the
    // first scale of the list.
    if (!pregunta.escalas.contains(pregunta.escala)) pregunta.escala = pregunta.escalas.front();

    const TDestino destino = PideDestino(pregunta);
    if (destino.ruta.isEmpty()) return;
    const QString error = guarda(destino.ruta, destino.escala);
    if (!error.isEmpty()) {
        AvisaFallo(pregunta.titulo, error);
        return;
    }
    // Reached only after a successful save, so a cancelled or failed one leaves the remembered
    // folder and scale as they were.
    ajustes.setValue(kClaveCarpeta, QFileInfo(destino.ruta).absolutePath());
    ajustes.setValue(claveEscala, destino.escala);
}

void TVentanaPrincipal::GuardaImagen()
{
    // The size is the one at scale 1, which the dialog multiplies; the final 1 is only a starting
    // value that PideYGuarda replaces with the stored scale.
    PideYGuarda({TextoMenu(etituloguardarimagen), NombreImagen(), QSize(LadoSuperficie, LadoSuperficie),
                 QList<int>(std::begin(EscalasPermitidas), std::end(EscalasPermitidas)), 1},
                kClaveEscala, [this](const QString& ruta, int escala) { return GuardaImagenEn(ruta, escala); });
}

QString TVentanaPrincipal::GuardaImagenEn(const QString& ruta, int escala)
{
    // The surface is read here, after the dialog has closed, and a null result is reported as lack
    // of memory before anything is written.
    const QImage imagen = AmpliaPorPixeles(ImagenDeSuperficie(sesion_.Superficie()), escala);
    if (imagen.isNull()) return TextoMenu(esinmemoriaampliada);
    return Escribe(imagen, ruta, sesion_.Idioma());
}

void TVentanaPrincipal::CopiaImagen() { QGuiApplication::clipboard()->setImage(ImagenDeSuperficie(sesion_.Superficie())); }

void TVentanaPrincipal::GuardaHoja()
{
    // A radius a press would refuse refuses the sheet, before any dialog.
    const std::string rechazo = RechazoDeHoja(sesion_);
    if (!rechazo.empty()) {
        QApplication::beep();
        AvisaFallo(TextoMenu(etitulohoja), QString::fromStdString(rechazo));
        return;
    }
    // All thirteen cells: the scales whose sheet fits in memory.
    QList<int> escalas;
    for (int e : EscalasPermitidas)
        if (CabeHoja(NumeroDeMetricas, e)) escalas << e;
    // The sheet has its own key, so choosing a scale here doesn't change the one proposed for the
    // single picture.
    PideYGuarda({TextoMenu(etitulohoja), QString::fromStdString(NombreHoja(sesion_)),
                 TamanoHoja(NumeroDeMetricas, 1), escalas, 1},
                kClaveEscalaHoja, [this](const QString& ruta, int escala) { return GuardaHojaEn(ruta, escala); });
}

QString TVentanaPrincipal::GuardaHojaEn(const QString& ruta, int escala)
{
    QImage hoja;
    std::string motivo;
    // The scale goes into the drawing of the sheet itself instead of enlarging a finished image;
    // on failure motivo completes the message and no file is touched.
    if (!HojaDeMetricas(sesion_, MetricasDelMenu(), escala, hoja, motivo))
        return TextoMenu(ehojafallida).arg(QString::fromStdString(motivo));
    return Escribe(hoja, ruta, sesion_.Idioma());
}
