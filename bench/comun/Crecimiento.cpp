/*
 * Measures processor time and decides whether an operation's cost grows too fast with its input.
 * Size lists are parsed, checked and sorted first; the times taken at those sizes are then reduced
 * to one fitted exponent, which is compared with a fixed bound. Sizes and times are parallel
 * vectors matched by index, so times must be gathered after the sizes are sorted. Results go to
 * stdout, complaints to stderr.
 */
#include "bench/comun/Crecimiento.h"

#include <sys/resource.h>

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zqv::banco {

namespace {

double Segundos(int quien) {
  rusage u{};
  getrusage(quien, &u);
  return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Keeps a name one field of a space-separated output line: "guardar  sin cambios" becomes
// "guardar_sin_cambios".
QString Ficha(QString nombre) { return nombre.simplified().replace(QLatin1Char(' '), QLatin1Char('_')); }

}  // namespace

double Cpu_Propio() { return Segundos(RUSAGE_SELF); }

double Cpu_Hijos() { return Segundos(RUSAGE_CHILDREN); }

std::vector<int> Lee_Tamanos(const QString& texto) {
  std::vector<int> tamanos;
  for (const QString& t : texto.split(QLatin1Char(','))) {
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    // One bad entry discards the whole list: "2000,,8000" gives an empty vector, which
    // Acepta_Tamanos refuses.
    if (!ok || n <= 0) return {};
    tamanos.push_back(n);
  }
  return tamanos;
}

bool Tamanos_Ajustables(const std::vector<int>& tamanos, QString* motivo) {
  std::vector<int> t = tamanos;
  std::sort(t.begin(), t.end());
  bool bien = int(t.size()) >= kTamanosMinimos;
  // With 2000, 8000, 16000 this stops at the last size, since 16000 is below 4 * 8000; repeated
  // sizes fail too.
  for (size_t i = 1; bien && i < t.size(); ++i) bien = double(t[i]) >= kFactorMinimo * double(t[i - 1]);
  if (!bien && motivo)
    *motivo = QStringLiteral("el crecimiento se juzga sobre %1 tamaños o más, cada uno al menos %2 veces el anterior")
                  .arg(kTamanosMinimos)
                  .arg(kFactorMinimo);
  return bien;
}

bool Acepta_Tamanos(bool bien, std::vector<int>* tamanos, bool juzgar, const char* opcion, const char* uso) {
  QString motivo;
  // motivo is filled only when the sizes cannot be fitted, so bad options or an empty list print
  // the usage line alone.
  if (bien && !tamanos->empty() && (!juzgar || Tamanos_Ajustables(*tamanos, &motivo))) {
    std::sort(tamanos->begin(), tamanos->end());
    return true;
  }
  if (!motivo.isEmpty()) std::fprintf(stderr, "%s: %s\n", opcion, qPrintable(motivo));
  std::fprintf(stderr, "uso: %s\n", uso);
  return false;
}

double Exponente(const std::vector<int>& tamanos, const std::vector<double>& tiempos) {
  const size_t n = std::min(tamanos.size(), tiempos.size());
  if (n < 2) return 0;
  double sx = 0, sy = 0;
  std::vector<double> x(n), y(n);
  for (size_t i = 0; i < n; ++i) {
    x[i] = std::log(double(tamanos[i]));
    y[i] = std::log(std::max(tiempos[i], 1e-9));
    sx += x[i];
    sy += y[i];
  }
  const double mx = sx / double(n), my = sy / double(n);
  double sxy = 0, sxx = 0;
  for (size_t i = 0; i < n; ++i) {
    sxy += (x[i] - mx) * (y[i] - my);
    sxx += (x[i] - mx) * (x[i] - mx);
  }
  // Times 1, 4, 16 at 2000, 8000, 32000 give 1.0. Equal sizes leave sxx at 0, and the 0 returned
  // counts as within the bound.
  return sxx > 0 ? sxy / sxx : 0;
}

bool Crece_De_Mas(const std::vector<int>& tamanos, const std::vector<double>& tiempos) {
  return Exponente(tamanos, tiempos) > kExponenteMaximo;
}

void Informa_Remedido(const QString& que, const QString& operacion, double antes, double despues, int rondas) {
  std::printf("remedido %s %s %.2f %.2f (%d rondas más)\n", qPrintable(Ficha(que)), qPrintable(Ficha(operacion)),
              antes, despues, rondas);
  std::fflush(stdout);
}

bool Juzga_Crecimiento_Confirmado(const QString& que, const QString& operacion, const std::vector<int>& tamanos,
                                  std::vector<double>* tiempos,
                                  const std::function<bool(std::vector<double>*)>& ronda) {
  if (Crece_De_Mas(tamanos, *tiempos)) {
    // Taken before the loop, which overwrites tiempos with the minima.
    const double antes = Exponente(tamanos, *tiempos);
    for (int r = 0; r < kRondasConfirmacion; ++r) {
      std::vector<double> otra;
      if (!ronda(&otra) || otra.size() != tiempos->size()) return false;
      // Best times 0.10, 0.40, 3.0 at 2000, 8000, 32000 fit 1.23; a round of 0.11, 0.41, 1.6
      // lowers only the last, and the fit drops to 1.00.
      for (size_t i = 0; i < otra.size(); ++i) (*tiempos)[i] = std::min((*tiempos)[i], otra[i]);
    }
    Informa_Remedido(que, operacion, antes, Exponente(tamanos, *tiempos), kRondasConfirmacion);
  }
  return Juzga_Crecimiento(que, operacion, tamanos, *tiempos);
}

bool Juzga_Crecimiento(const QString& que, const QString& operacion, const std::vector<int>& tamanos,
                       const std::vector<double>& tiempos) {
  const double e = Exponente(tamanos, tiempos);
  std::printf("crecimiento %s %s %.2f\n", qPrintable(Ficha(que)), qPrintable(Ficha(operacion)), e);
  std::fflush(stdout);
  if (e <= kExponenteMaximo) return true;
  std::fprintf(stderr, "El tiempo de %s (%s) crece con exponente %.2f, más de %.1f\n", qPrintable(que),
               qPrintable(operacion), e, kExponenteMaximo);
  return false;
}

}  // namespace zqv::banco
