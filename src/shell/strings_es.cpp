// Spanish texts.
#include "shell/strings.h"

namespace aq {
namespace {
constexpr StringEntry kTable[] = {
    {"menu.adventure", "Aventura"},
    {"menu.challenge", "Desafío"},
    {"menu.virtual_tank", "Acuario virtual"},
    {"menu.minigames", "Minijuegos"},
    {"menu.options", "Opciones"},
    {"menu.bonus_adventure", "Aventura extra"},
    {"menu.adventurer", "¡Aventurero!"},
    {"menu.challenge_locked", "Termina la aventura para desbloquearlo"},
    {"options.title", "Opciones"},
    {"options.paused", "En pausa"},
    {"options.music", "Música"},
    {"options.sound", "Efectos de sonido"},
    {"options.language", "Idioma"},
    {"options.player_name", "Nombre del jugador"},
    {"options.resume", "Continuar"},
    {"options.restart", "Reiniciar"},
    {"options.main_menu", "Menú principal"},
    {"confirm.return_title", "¿Volver al menú principal?"},
    {"confirm.return_body", "Se perderá el progreso de este acuario."},
    {"common.yes", "Sí"},
    {"common.no", "No"},
    {"common.ok", "Aceptar"},
    {"common.cancel", "Cancelar"},
    {"rename.title", "¿Cómo te llamas?"},
    {"rename.placeholder", "Escribe tu nombre"},
    {"quit.title", "¿Salir del juego?"},
    {"loading.text", "Cargando..."},
};
}  // namespace

// Hands out a view of the static array; nothing is allocated.
StringTable StringsEs() { return kTable; }

}  // namespace aq
