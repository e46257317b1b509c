#pragma once
// The delivery letter: its preview texts, built from the report's registration data, and the
// Oficio.htm page written from them. No window: the delivery form shows the texts and asks for
// the page.
#include <QDate>
#include <QString>
#include <array>
#include <functional>

#include "platform/db/Database.h"

namespace zqv::report {

// The letter's data as the page uses it: 0 representative, 1 establishment, 2 RFC, 3 NRA,
// 4 address, 5 unused, 6 telephone part, 7 e-mail part, 8 year, 9 CURP, 10 backup file name.
using PartesOficio = std::array<QString, 11>;

// The state's name as the letter shows it ("MEXICO" -> "Estado de México"); a name the table
// does not hold comes back as it was.
QString formatea_estados(const QString& estado);
// Accented letters as HTML entities and double quotes as apostrophes; nothing else changes.
QString Convierte_A_HTML(const QString& texto);
// Text of the letter as page content: markup characters escaped, accents as entities.
QString Html_Oficio(const QString& texto);

// Today's date for the letter. Tests fix it; an empty function puts back the system clock.
void Fija_Reloj_Oficio(std::function<QDate()> reloj);
QDate Hoy_Oficio();
// "5 de marzo de 2015", with the Spanish month name whatever the system's language.
QString Fecha_Larga_Oficio(const QDate& fecha);

// The letter's texts; `anio` is the report year, `anioOficio` the year as the letter quotes it.
struct DatosOficio {
  db::Database* base = nullptr;
  QString nra;
  QString claveSistema;
  int anio = 0;
  QString anioOficio;
};
QString Lugar_Fecha_Oficio(const DatosOficio& d, const QDate& hoy);
QString Destinatario_Oficio(const QString& principal1, const QString& principal2);
QString Asunto_Oficio(const DatosOficio& d);
// The body for the establishment's address (notificaciones false) or the one for notifications;
// fills partes 0 to 4 and 6 to 9.
QString Cuerpo_Oficio(const DatosOficio& d, bool notificaciones, PartesOficio& partes);
// Fills partes[10], the backup file name.
QString Anexo_Oficio(const DatosOficio& d, PartesOficio& partes);
QString Cierre_Oficio();
QString Consentimiento_Oficio(const DatosOficio& d);
QString Firma_Oficio(const DatosOficio& d);

// Writes the page at `ruta` whole, or leaves no file there: false with *error, and in *falla what
// the file met (the disk full) when it was the file that failed.
bool Escribe_Oficio_HTML(const QString& ruta, const QString& lugarFecha, const QString& cierre,
                         const QString& principal1, const QString& principal2, const PartesOficio& partes,
                         QString* error, db::FallaArchivo* falla = nullptr);

}  // namespace zqv::report
