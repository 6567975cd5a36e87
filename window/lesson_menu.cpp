// General's lesson items in the window: new, open, the recent files, the
// example lessons, save, save as, the title and notes; the title bar; a
// lesson dropped on the window; the question before unsaved changes go; and
// the copy written aside for a crash. The session reads and writes the
// lesson (session/lesson_file.h); every file is written whole or not at all
// (session/image_file.h).
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QLockFile>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include "session/example_lessons.h"
#include "session/image_file.h"
#include "session/lesson_file.h"
#include "texts/menus.h"
#include "window/main_window.h"
#include "window/translators.h"

namespace {

// Kept in ~/.config/Zelvano/Zelvano.conf.
constexpr char kOrganizacion[] = "Zelvano";
constexpr char kClaveRecientes[] = "Lecciones/recientes";
// The folder of the last save: opening a lesson reads it but does not change it.
constexpr char kClaveCarpeta[] = "Lecciones/carpeta";
constexpr int kRecientesMaximas = 8;
// The copy aside waits for the changes to settle: a drag writes it at most
// once a second, never at every move.
constexpr int kEsperaRecuperacion = 1000;  // ms
constexpr char kExtension[] = ".zelvano";
// Places aside for windows running at once: more than a teacher opens.
constexpr int kLugaresRecuperacion = 8;

QString Visible(const QString& ruta) { return QString::fromStdString(RutaVisible(ruta.toStdString())); }

// The ending is compared with its case, so a file ending in ".ZELVANO" is not taken.
bool EsLeccion(const QUrl& url) { return url.isLocalFile() && url.toLocalFile().endsWith(kExtension); }

// The file beside a copy aside that names the lesson's own file.
QString Origen(const QString& recuperacion) { return recuperacion + ".origen"; }

// The dragged files, when they are one lesson.
bool LlevaLeccion(const QMimeData* datos)
{
    // No data at all counts as no files, and two lessons dragged together are refused like none.
    const QList<QUrl> urls = datos ? datos->urls() : QList<QUrl>();
    return urls.size() == 1 && EsLeccion(urls.front());
}

// A title made a file name: no folders, no control characters, not too long.
QString NombreDeTitulo(QString t)
{
    // For example "../a/b" becomes "..-a-b" here and, once the dots in front are gone, "-a-b".
    for (QChar& c : t)
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control) c = u'-';
    // Trimmed again after the cut, which may fall just behind a space.
    t = t.simplified().left(60).trimmed();
    while (t.startsWith(u'.')) t.remove(0, 1);
    // A title of dots alone comes out empty, and the caller must then find another name.
    return t;
}

// The caller owns the dialog in spite of its parent: both callers hold it in a unique_ptr, so that
// it goes after each use and does not pile up under the window.
QFileDialog* DialogoLeccion(QWidget* padre, const QString& titulo)
{
    auto* d = new QFileDialog(padre, titulo);
    d->setOption(QFileDialog::DontUseNativeDialog);
    FechasEnIdioma(*d);
    d->setNameFilters({TVentanaPrincipal::tr("Lecciones de Zelvano (*.zelvano)")});
    // A name typed without an extension gets this one: "ondas" is saved as "ondas.zelvano".
    d->setDefaultSuffix("zelvano");
    return d;
}

// Returns nothing when cancelled, which is not the same as accepting two empty texts: those are a
// value, and clear the lesson's title and notes.
std::optional<TVentanaPrincipal::TTextosLeccion> DialogoTextos(QWidget* padre,
                                                                const TVentanaPrincipal::TTextosLeccion& t)
{
    QDialog d(padre);
    d.setObjectName("TextosLeccion");
    d.setWindowTitle(TVentanaPrincipal::tr("Título y notas de la lección"));
    auto* titulo = new QLineEdit(t.titulo, &d);
    titulo->setObjectName("Titulo");
    titulo->setMaxLength(TituloMaximo);
    auto* notas = new QPlainTextEdit(t.notas, &d);
    notas->setObjectName("Notas");
    // Tab goes on to the next field instead of being typed into the notes.
    notas->setTabChangesFocus(true);
    notas->setPlaceholderText(TVentanaPrincipal::tr("El enunciado de un ejercicio, o lo que se quiera que lea "
                                                    "quien abra la lección: se muestra en «Información»."));
    auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    QObject::connect(botones, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(botones, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    auto* forma = new QFormLayout(&d);
    forma->addRow(TVentanaPrincipal::tr("Título:"), titulo);
    forma->addRow(TVentanaPrincipal::tr("Notas:"), notas);
    forma->addRow(botones);
    d.resize(480, 320);
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    return TVentanaPrincipal::TTextosLeccion{titulo->text(), notas->toPlainText()};
}

}  // namespace

// The other methods reach their dialogs only through the functions set here, so this must run
// before any of them has something to ask: closing the window with unsaved changes already calls
// PreguntaCambios.
void TVentanaPrincipal::PreparaLeccion()
{
    PreguntaCambios = [this] {
        QMessageBox m(QMessageBox::Warning, TextoMenu(enombreprograma),
                      tr("La lección «%1» tiene cambios sin guardar.").arg(NombreLeccion()),
                      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
        m.setInformativeText(tr("¿Quiere guardarlos?"));
        m.setDefaultButton(QMessageBox::Save);
        switch (m.exec()) {
        case QMessageBox::Save: return TRespuestaCambios::Guardar;
        case QMessageBox::Discard: return TRespuestaCambios::Descartar;
        // Cancel, and also Esc or closing the box: no answer is taken as leave to lose the
        // changes.
        default: return TRespuestaCambios::Cancelar;
        }
    };
    PideLeccionAbrir = [this](const QString& carpeta) {
        std::unique_ptr<QFileDialog> d(DialogoLeccion(this, tr("Abrir lección")));
        d->setAcceptMode(QFileDialog::AcceptOpen);
        d->setFileMode(QFileDialog::ExistingFile);
        d->setDirectory(carpeta);
        // An empty path means cancelled, here and in the dialog for saving; the callers test for
        // it.
        if (d->exec() != QDialog::Accepted || d->selectedFiles().isEmpty()) return QString();
        return d->selectedFiles().front();
    };
    PideLeccionGuardar = [this](const QString& propuesta) {
        std::unique_ptr<QFileDialog> d(DialogoLeccion(this, tr("Guardar lección")));
        d->setAcceptMode(QFileDialog::AcceptSave);
        d->setFileMode(QFileDialog::AnyFile);
        d->setDirectory(QFileInfo(propuesta).absolutePath());
        d->selectFile(QFileInfo(propuesta).fileName());
        if (d->exec() != QDialog::Accepted || d->selectedFiles().isEmpty()) return QString();
        return d->selectedFiles().front();
    };
    PideTextos = [this](const TTextosLeccion& t) { return DialogoTextos(this, t); };
    PreguntaRecuperar = [this](const QString& deArchivo) {
        QMessageBox m(QMessageBox::Question, TextoMenu(enombreprograma),
                      tr("Zelvano no se cerró bien la última vez: se guardó aparte una lección sin guardar."),
                      QMessageBox::Yes | QMessageBox::No, this);
        m.setInformativeText(deArchivo.isEmpty()
                                 ? tr("¿Quiere recuperarla?")
                                 : tr("Era la lección de\n%1\n\n¿Quiere recuperarla?").arg(Visible(deArchivo)));
        m.setDefaultButton(QMessageBox::Yes);
        return m.exec() == QMessageBox::Yes;
    };

    setAcceptDrops(true);
    TomaRecuperacion();
    recuperacion_ = new QTimer(this);
    recuperacion_->setSingleShot(true);
    recuperacion_->setInterval(kEsperaRecuperacion);
    connect(recuperacion_, &QTimer::timeout, this, [this] { GuardaRecuperacion(); });
}

// The file's name goes before the title. Only the last extension is taken off: "ondas.v2.zelvano"
// gives "ondas.v2".
QString TVentanaPrincipal::NombreLeccion() const
{
    if (!rutaLeccion_.isEmpty()) return QFileInfo(rutaLeccion_).completeBaseName();
    if (!sesion_.TituloLeccion().empty()) return QString::fromStdString(sesion_.TituloLeccion());
    return tr("Sin título");
}

void TVentanaPrincipal::MuestraTitulo()
{
    // "name[*] — Zelvano", the mark shown while there are unsaved changes;
    // a window that has shown nothing of a lesson yet is just "Zelvano".
    const bool sinGuardar = sesion_.SinGuardar();
    const QString programa = TextoMenu(enombreprograma);
    // Qt puts the modified mark where the title has "[*]". A lesson whose own name holds those
    // characters would offer a second place for it, so in the name they become "[**]", which Qt
    // leaves alone.
    if (rutaLeccion_.isEmpty() && sesion_.TituloLeccion().empty() && !sinGuardar)
        setWindowTitle(programa);
    else
        setWindowTitle(QString(NombreLeccion()).replace("[*]", "[**]") + "[*] — " + programa);
    setWindowModified(sinGuardar);
}

// True when the lesson on show may be replaced or closed: nothing is unsaved, it has just been
// saved, or the user gives it up. Callers must ask before they change anything.
bool TVentanaPrincipal::PuedeDejarLeccion()
{
    if (!sesion_.SinGuardar()) return true;
    switch (PreguntaCambios()) {
    // A save that fails, or whose file dialog is cancelled, gives false, and the lesson stays.
    case TRespuestaCambios::Guardar: return GuardaLeccion();
    case TRespuestaCambios::Descartar: return true;
    case TRespuestaCambios::Cancelar: break;
    }
    return false;
}

void TVentanaPrincipal::NuevaLeccion()
{
    if (!PuedeDejarLeccion()) return;
    sesion_.Ejecuta(TComando::NuevaLeccion());
    // Without a path the next save asks for a file, instead of writing the new lesson over the
    // former one.
    rutaLeccion_.clear();
    MuestraTitulo();
}

void TVentanaPrincipal::AbreLeccion()
{
    QString carpeta = QSettings(kOrganizacion, "Zelvano").value(kClaveCarpeta).toString();
    // A remembered folder that has since gone falls back to the home folder.
    if (carpeta.isEmpty() || !QDir(carpeta).exists()) carpeta = QDir::homePath();
    const QString ruta = PideLeccionAbrir(carpeta);
    if (!ruta.isEmpty()) AbreLeccionDe(ruta);
}

bool TVentanaPrincipal::AbreLeccionDe(const QString& ruta)
{
    QFile f(ruta);
    if (!QFileInfo(ruta).isFile() || !f.open(QIODevice::ReadOnly)) {
        const QString motivo = QFileInfo::exists(ruta) && !QFileInfo(ruta).isFile() ? tr("no es un archivo")
                                                                                   : f.errorString();
        if (!QFileInfo::exists(ruta)) {  // a recent lesson since moved or removed leaves the list
            QStringList r = LeccionesRecientes();
            // The list holds absolute paths, so the path is made absolute to find it. A file that
            // exists but cannot be read keeps its place.
            if (r.removeAll(QFileInfo(ruta).absoluteFilePath()) > 0)
                QSettings(kOrganizacion, "Zelvano").setValue(kClaveRecientes, r);
        }
        AvisaFallo(tr("Abrir lección"), Visible(ruta) + ": " + motivo);
        MuestraMenus();
        return false;
    }
    // One byte over the limit is enough for the reader to refuse the file.
    const QByteArray bytes = f.read(TamanoMaximoLeccion + 1);
    return AbreBytesLeccion(bytes, Visible(ruta), QFileInfo(ruta).absoluteFilePath());
}

// The order matters: judge the bytes, ask about the present lesson, load, and only then take the
// new path. A way out at any of the first three leaves rutaLeccion_ and the recent files as the
// question left them. An empty ruta is a lesson with no file: it is not noted as recent, and
// saving it will ask for a name.
bool TVentanaPrincipal::AbreBytesLeccion(const QByteArray& bytes, const QString& nombre, const QString& ruta)
{
    // A file the reader refuses is said before anything is asked or changed.
    const TLecturaLeccion lectura = LeeLeccion(bytes, sesion_.Idioma());
    if (!lectura.leccion) {
        AvisaFallo(tr("Abrir lección"), nombre + ": " + QString::fromStdString(lectura.error));
        return false;
    }
    if (!PuedeDejarLeccion()) return false;
    const TResultadoComando r = sesion_.Ejecuta(TComando::AbreLeccion(bytes.toStdString()));
    if (r.rechazado) {
        AvisaFallo(tr("Abrir lección"), nombre + ": " + QString::fromStdString(r.motivo));
        return false;
    }
    rutaLeccion_ = ruta;
    if (!ruta.isEmpty()) ApuntaReciente(ruta);
    MuestraTitulo();
    MuestraMenus();
    return true;
}

// Returns an empty string when saved, else the message for the caller to show. A failed write
// returns before anything else is touched, so the lesson still counts as unsaved and its copy
// aside is kept.
QString TVentanaPrincipal::GuardaLeccionEn(const QString& ruta)
{
    std::string motivo;
    if (!EscribeFicheroEntero(QFile::encodeName(ruta).toStdString(), EscribeLeccion(sesion_.Leccion()), motivo, {},
                              sesion_.Idioma()))
        return tr("No se pudo guardar la lección en\n%1\n\n%2").arg(Visible(ruta), QString::fromStdString(motivo));
    // Before MuestraTitulo, which asks the session whether to show the mark.
    sesion_.MarcaGuardada();
    rutaLeccion_ = QFileInfo(ruta).absoluteFilePath();
    ApuntaReciente(rutaLeccion_);
    QSettings(kOrganizacion, "Zelvano").setValue(kClaveCarpeta, QFileInfo(ruta).absolutePath());
    QuitaRecuperacion();
    MuestraTitulo();
    MuestraMenus();
    return {};
}

bool TVentanaPrincipal::GuardaLeccion()
{
    if (rutaLeccion_.isEmpty()) return GuardaLeccionComo();
    const QString error = GuardaLeccionEn(rutaLeccion_);
    if (error.isEmpty()) return true;
    AvisaFallo(tr("Guardar lección"), error);
    return false;
}

bool TVentanaPrincipal::GuardaLeccionComo()
{
    // The file proposed: the lesson's own, else its title, in the folder last used.
    QString carpeta = QSettings(kOrganizacion, "Zelvano").value(kClaveCarpeta).toString();
    if (carpeta.isEmpty() || !QDir(carpeta).exists()) {
        carpeta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (carpeta.isEmpty() || !QDir(carpeta).exists()) carpeta = QDir::homePath();
    }
    QString propuesta;
    // A lesson with a file proposes that same file, and carpeta plays no part; the folder is used
    // only for one not yet saved.
    if (!rutaLeccion_.isEmpty()) {
        propuesta = rutaLeccion_;
    } else {
        QString nombre = NombreDeTitulo(QString::fromStdString(sesion_.TituloLeccion()));
        if (nombre.isEmpty()) nombre = tr("leccion");
        propuesta = QDir(carpeta).filePath(nombre + kExtension);
    }
    const QString ruta = PideLeccionGuardar(propuesta);
    // Cancelled counts as not saved, so PuedeDejarLeccion will not let the lesson go.
    if (ruta.isEmpty()) return false;
    const QString error = GuardaLeccionEn(ruta);
    if (error.isEmpty()) return true;
    AvisaFallo(tr("Guardar lección"), error);
    return false;
}

void TVentanaPrincipal::EditaTextosLeccion()
{
    const std::optional<TTextosLeccion> t = PideTextos({QString::fromStdString(sesion_.TituloLeccion()),
                                                        QString::fromStdString(sesion_.NotasLeccion())});
    if (!t) return;
    QString notas = t->notas;
    // Line ends are made one character, so "a\r\nb" is kept as "a\nb".
    notas.replace("\r\n", "\n");
    sesion_.Ejecuta(TComando::TextosLeccion(t->titulo.toStdString(), notas.toStdString()));
    MuestraTitulo();
}

QStringList TVentanaPrincipal::LeccionesRecientes() const
{
    // Cut on reading too, so a settings file with a longer list still gives no more than the
    // maximum.
    return QSettings(kOrganizacion, "Zelvano").value(kClaveRecientes).toStringList().mid(0, kRecientesMaximas);
}

void TVentanaPrincipal::ApuntaReciente(const QString& ruta)
{
    QStringList r = LeccionesRecientes();
    // Taken out before it is put first, so a lesson opened again moves up instead of appearing
    // twice. With eight kept and a new one added there are nine for a moment, and the last, the
    // one unused for longest, drops off.
    r.removeAll(ruta);
    r.prepend(ruta);
    QSettings(kOrganizacion, "Zelvano").setValue(kClaveRecientes, r.mid(0, kRecientesMaximas));
}

void TVentanaPrincipal::AbreReciente(int n)
{
    const QStringList r = LeccionesRecientes();
    // A number outside the list does nothing. The list is read afresh, so n must come from a menu
    // made from the same list.
    if (n >= 0 && n < r.size()) AbreLeccionDe(r[n]);
}

void TVentanaPrincipal::AbreEjemplo(int n)
{
    if (n < 0 || n >= static_cast<int>(LeccionesDeEjemplo().size())) return;
    std::string bytes, motivo;
    const QString nombre = QString::fromStdString(ArchivoEjemplo(n, sesion_.Idioma()));
    if (!LeeEjemplo(n, sesion_.Idioma(), bytes, motivo)) {
        AvisaFallo(tr("Abrir lección"), QString::fromStdString(motivo));
        return;
    }
    // An example belongs to no file of the user's: saving it asks where.
    AbreBytesLeccion(QByteArray::fromStdString(bytes), nombre, {});
}

void TVentanaPrincipal::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window open, with the lesson and its copy aside untouched.
    if (!PuedeDejarLeccion()) {
        event->ignore();
        return;
    }
    // A clean close: nothing to bring back at the next start.
    recuperacion_->stop();
    QuitaRecuperacion();
    QMainWindow::closeEvent(event);
}

void TVentanaPrincipal::dragEnterEvent(QDragEnterEvent* event)
{
    if (LlevaLeccion(event->mimeData())) event->acceptProposedAction();
}

void TVentanaPrincipal::dropEvent(QDropEvent* event)
{
    if (!LlevaLeccion(event->mimeData())) return;
    event->acceptProposedAction();
    // Asked after the drop has ended, so the file manager is not kept waiting.
    const QString ruta = event->mimeData()->urls().front().toLocalFile();
    // The path is captured by value, as the event and its data are gone when this runs. With the
    // window as context, the call is dropped if the window goes first.
    QTimer::singleShot(0, this, [this, ruta] { AbreLeccionDe(ruta); });
}

bool TVentanaPrincipal::eventFilter(QObject* objeto, QEvent* evento)
{
    // A lesson dropped on a text box (which would take its name as text) is
    // the window's, as anywhere else on it.
    switch (evento->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        // One cast serves both events, since QDragEnterEvent derives from QDragMoveEvent.
        // Returning true keeps the event from the text box; anything but a single lesson goes on
        // to the box as usual.
        if (auto* e = static_cast<QDragMoveEvent*>(evento); LlevaLeccion(e->mimeData())) {
            e->acceptProposedAction();
            return true;
        }
        break;
    case QEvent::Drop:
        if (auto* e = static_cast<QDropEvent*>(evento); LlevaLeccion(e->mimeData())) {
            dropEvent(e);
            return true;
        }
        break;
    default: break;
    }
    return QMainWindow::eventFilter(objeto, evento);
}

// Picks this window's own place for its copy aside and holds it with a lock file. If the folder
// cannot be made or every place is taken, archivoRecuperacion_ stays empty, and the methods that
// write, remove or offer the copy then do nothing with files.
void TVentanaPrincipal::TomaRecuperacion()
{
    const QDir carpeta(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    if (!QDir().mkpath(carpeta.path())) return;
    // Place 1 is "recuperacion.zelvano" and place 2 "recuperacion-2.zelvano"; each has its lock
    // beside it, with ".cerrojo" added.
    const auto lugar = [&](int n) {
        return carpeta.filePath(n == 1 ? QString("recuperacion.zelvano") : QString("recuperacion-%1.zelvano").arg(n));
    };
    const auto toma = [&](int n) {
        auto cerrojo = std::make_unique<QLockFile>(lugar(n) + ".cerrojo");
        cerrojo->setStaleLockTime(0);  // stale only when its window's process is gone, however old
        // Does not wait: a lock held by another means a window still running, whose copy must not
        // be taken, so the search goes on.
        if (!cerrojo->tryLock(0)) return false;
        // Kept in the member because a QLockFile lets go of its lock when destroyed.
        cerrojo_ = std::move(cerrojo);
        archivoRecuperacion_ = lugar(n);
        return true;
    };
    // A place with a copy left by a window that died, then any free one.
    for (int n = 1; n <= kLugaresRecuperacion; ++n)
        if (QFile::exists(lugar(n)) && toma(n)) return;
    for (int n = 1; n <= kLugaresRecuperacion; ++n)
        if (toma(n)) return;
}

void TVentanaPrincipal::ProgramaRecuperacion()
{
    // A timer already running is not started again. Changes at 0, 300 and 900 ms are written
    // together at 1000 ms; starting over at each would put the copy off for as long as a drag
    // lasted.
    if (recuperacion_ && !recuperacion_->isActive()) recuperacion_->start();
}

void TVentanaPrincipal::GuardaRecuperacion()
{
    recuperacion_->stop();
    // With everything saved there is nothing to bring back, and an old copy would be offered by
    // mistake at the next start.
    if (!sesion_.SinGuardar()) {
        QuitaRecuperacion();
        return;
    }
    TLeccion l = sesion_.Leccion();
    // No write when this very lesson is already aside; the file is looked for too, in case it was
    // removed from outside.
    if (archivoRecuperacion_.isEmpty() || (recuperada_ == l && QFile::exists(archivoRecuperacion_))) return;
    // The file it belongs to first: a lesson aside always has its own.
    std::string motivo;
    // A lesson with no file writes an empty path, which replaces one left by an earlier lesson. If
    // this write fails the lesson is not written either, and recuperada_ is unchanged, so the next
    // call tries again.
    if (EscribeFicheroEntero(QFile::encodeName(Origen(archivoRecuperacion_)).toStdString(), rutaLeccion_.toUtf8(),
                             motivo) &&
        EscribeFicheroEntero(QFile::encodeName(ArchivoRecuperacion()).toStdString(), EscribeLeccion(l), motivo))
        recuperada_ = std::move(l);
    else
        qWarning("zelvano: %s: %s", qPrintable(archivoRecuperacion_), motivo.c_str());
}

void TVentanaPrincipal::QuitaRecuperacion()
{
    // Forgotten along with the file, so that the same lesson, if unsaved again, is written anew.
    recuperada_.reset();
    if (archivoRecuperacion_.isEmpty()) return;
    // The reverse of the order of writing: if it stops halfway, what is left is a path with no
    // lesson, which is never offered, and not a lesson without its path.
    QFile::remove(archivoRecuperacion_);
    QFile::remove(Origen(archivoRecuperacion_));
}

bool TVentanaPrincipal::OfreceRecuperacion()
{
    if (archivoRecuperacion_.isEmpty()) return false;
    QFile f(archivoRecuperacion_);
    // No copy in this window's place: there is nothing to offer.
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = f.read(TamanoMaximoLeccion + 1);
    f.close();
    QFile o(Origen(archivoRecuperacion_));
    // A missing path file reads as empty, the same as a lesson that never had a file.
    const QString origen = o.open(QIODevice::ReadOnly) ? QString::fromUtf8(o.read(4096)) : QString();
    if (!PreguntaRecuperar(origen)) {
        QuitaRecuperacion();
        return false;
    }
    const TLecturaLeccion lectura = LeeLeccion(bytes, sesion_.Idioma());
    if (!lectura.leccion) {
        AvisaFallo(tr("Recuperar lección"), Visible(archivoRecuperacion_) + ": " + QString::fromStdString(lectura.error));
        // Removed after the message, or the same unreadable copy would be offered at every start.
        QuitaRecuperacion();
        return false;
    }
    sesion_.Ejecuta(TComando::AbreLeccion(bytes.toStdString()));
    sesion_.OlvidaGuardada();  // what came back was never saved
    // Saving now writes to the lesson's former file, or asks for one if it had none.
    rutaLeccion_ = origen;
    // The copy on disk already holds this lesson, so it is not written again until something
    // changes.
    recuperada_ = lectura.leccion;
    MuestraTitulo();
    MuestraMenus();
    return true;
}

// The copy aside is offered first. A lesson brought back is unsaved, so opening the file named in
// the arguments then asks before replacing it.
bool TVentanaPrincipal::Arranca(const QStringList& argumentos)
{
    bool bien = true;
    OfreceRecuperacion();
    for (const QString& a : argumentos)
        if (!a.startsWith(u'-')) {
            // Only the first argument without a leading dash is opened. The result is false when
            // that lesson did not open, and true when none was named, whatever came of the copy
            // aside.
            bien = AbreLeccionDe(a);
            break;
        }
    return bien;
}
