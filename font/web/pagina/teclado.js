// The item table's shortcuts in the portable form ("Ctrl+Shift+S", "Ctrl++; Ctrl+=", "Del",
// "F1") against a key press of the browser.

const NOMBRES_TECLA = { del: "delete", supr: "delete", esc: "escape", return: "enter", ins: "insert" };

function leerAtajo(texto) {
    // "Ctrl++" ends in the key "+": split at the "+" that follow a modifier only.
    const partes = [];
    let resto = texto.trim();
    for (const mod of ["Ctrl+", "Shift+", "Alt+", "Meta+"]) {
        while (resto.startsWith(mod)) {
            partes.push(mod.slice(0, -1).toLowerCase());
            resto = resto.slice(mod.length);
        }
    }
    // Modifiers in any order: one more pass catches "Shift+Ctrl+X".
    for (const mod of ["Ctrl+", "Shift+", "Alt+", "Meta+"]) {
        while (resto.startsWith(mod)) {
            partes.push(mod.slice(0, -1).toLowerCase());
            resto = resto.slice(mod.length);
        }
    }
    const tecla = resto.toLowerCase();
    return {
        ctrl: partes.includes("ctrl"),
        shift: partes.includes("shift"),
        alt: partes.includes("alt"),
        tecla: NOMBRES_TECLA[tecla] || tecla,
    };
}

export function leerAtajos(texto) {
    if (!texto) return [];
    return texto.split(";").map((t) => t.trim()).filter((t) => t).map(leerAtajo);
}

// Whether key event `e` is shortcut `a`. A key that is a sign ("+", "=", "-") is typed with or
// without Shift depending on the keyboard: Shift is not asked of it.
export function coincide(a, e) {
    const tecla = e.key.length === 1 ? e.key.toLowerCase() : e.key.toLowerCase();
    if (tecla !== a.tecla) return false;
    if ((e.ctrlKey || e.metaKey) !== a.ctrl || e.altKey !== a.alt) return false;
    const signo = a.tecla.length === 1 && !/[a-z0-9]/.test(a.tecla);
    return signo || e.shiftKey === a.shift;
}

// The text a menu shows for a shortcut: the first one, with the Spanish key names.
export function textoAtajo(texto) {
    const primero = (texto || "").split(";")[0].trim();
    return primero.replace(/^Del$/, "Supr").replace(/Shift\+/, "Mayús+");
}
