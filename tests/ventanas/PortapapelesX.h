#pragma once
// The clipboard as another program fills it, for the real-window tests: a client of its own on the
// program's X server owns the CLIPBOARD selection and hands its text over when asked, as a sheet or
// a text editor does once something is copied there. The program reads it through the X server's
// selection protocol, not from its own process: a text with tabs or bare carriage returns reaches
// it as the other program wrote it.
#include <QString>
#include <memory>

namespace zqv::pruebas::real {

class PortapapelesX {
 public:
  PortapapelesX();
  ~PortapapelesX();
  PortapapelesX(const PortapapelesX&) = delete;
  PortapapelesX& operator=(const PortapapelesX&) = delete;

  // Copies `texto`, as another program's copy command does: this client takes the selection and
  // serves it (UTF-8 and Latin-1) from then on; the program has been told by the time it returns.
  // False, with why in `falta`, without an X server to talk to.
  bool Copia(const QString& texto);
  QString Falta() const;

 private:
  struct Estado;
  std::unique_ptr<Estado> e_;
};

}  // namespace zqv::pruebas::real
