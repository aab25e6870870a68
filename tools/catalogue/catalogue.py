"""The item catalogue (assets/catalogue.json) and the texts it names, as every generator reads them,
and the writing of generated files with a check mode.

Catalogue format:
  { "holdPoints": [ NAME, ... ],               the hold points a carried item can sit at
    "pages": [ { "name": PAGE, "button": HANDLER, "title": TEXT KEY }, ... ],
                                               the shop's category pages, in the desktop's order
    "items": [ ITEM, ... ] }                   every item, in catalogue order
  ITEM: "id", "template", "family" (the template recipe), "variant" (its number within the recipe),
        "tag", "group", "holdPoint", "price", "stars", "name" (text key); sold in the shop with
        "page", "pageOrder", "orderSpeed", "desc" (text key; posters: "pictures", one card each, and
        "pictureName" and "desc" keys holding {n}, the picture's number);
        offered at the second-hand stand with "secondHand": {"shelf", "slot", "object", "price", "color"}.
"""
import argparse
import json
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
LANGS = ["english", "chinese", "russian", "german", "spanish", "portuguese", "polish", "french", "turkish"]

REQUIRED = {"id": str, "template": str, "family": str, "variant": int, "tag": str, "group": str,
            "holdPoint": str, "price": (int, float), "stars": (int, float), "name": str}
SOLD = {"page": str, "pageOrder": int, "orderSpeed": int, "desc": str}
SECOND_HAND = {"shelf": int, "slot": int, "object": str, "price": (int, float), "color": list}


class CatalogueError(Exception):
    pass


def _check_fields(where, entry, fields):
    for key, kind in fields.items():
        if key not in entry:
            raise CatalogueError(f"{where}: missing field '{key}'")
        value = entry[key]
        if isinstance(value, bool) or not isinstance(value, kind):
            raise CatalogueError(f"{where}: field '{key}' has the wrong type")


def load(path):
    """The catalogue at `path`, checked; raises CatalogueError naming the file and the entry."""
    path = pathlib.Path(path)
    try:
        data = json.loads(path.read_text(encoding="utf-8"))
    except (OSError, ValueError) as e:
        raise CatalogueError(f"{path}: {e}") from None
    for key in ("holdPoints", "pages", "items"):
        if not isinstance(data.get(key), list):
            raise CatalogueError(f"{path}: missing list '{key}'")
    holds = set(data["holdPoints"])
    pages = {}
    for n, page in enumerate(data["pages"]):
        _check_fields(f"{path}: page {n}", page, {"name": str, "button": str, "title": str})
        pages[page["name"]] = page
    seen = set()
    for n, item in enumerate(data["items"]):
        where = f"{path}: item {n}" + (f" '{item['id']}'" if isinstance(item.get("id"), str) else "")
        _check_fields(where, item, REQUIRED)
        if item["id"] in seen:
            raise CatalogueError(f"{where}: duplicate identifier")
        seen.add(item["id"])
        if item["holdPoint"] not in holds:
            raise CatalogueError(f"{where}: unknown hold point '{item['holdPoint']}'")
        if "page" in item:
            _check_fields(where, item, SOLD)
            if item["page"] not in pages:
                raise CatalogueError(f"{where}: unknown page '{item['page']}'")
        if "pictures" in item:
            _check_fields(where, item, {"pictures": int, "pictureName": str})
        if "secondHand" in item:
            _check_fields(where + " secondHand", item["secondHand"], SECOND_HAND)
    return data


def load_texts(folder):
    texts = {}
    for f in sorted(pathlib.Path(folder).glob("*.json")):
        texts.update(json.loads(f.read_text(encoding="utf-8")))
    return texts


def text(texts, key, catalogue_path, **values):
    """The nine languages of a text key; raises CatalogueError when a language is missing."""
    entry = texts.get(key)
    if entry is None or any(lang not in entry for lang in LANGS):
        raise CatalogueError(f"{catalogue_path}: text '{key}' is missing or lacks a language")
    return {lang: entry[lang].format(**values) if values else entry[lang] for lang in LANGS}


def tidy(value):
    """Rounds away float noise (0.44000000000000006) so that the files read as they were meant."""
    if isinstance(value, float):
        r = round(value, 4)
        return int(r) if r == int(r) else r
    if isinstance(value, list):
        return [tidy(v) for v in value]
    if isinstance(value, dict):
        return {k: tidy(v) for k, v in value.items()}
    return value


def dump(obj, rounded=True):
    text_ = json.dumps(tidy(obj) if rounded else obj, indent=2, ensure_ascii=False)
    # Vectors and colours on one line.
    return re.sub(r"\[\s*(-?[\d.]+(?:,\s*-?[\d.]+)*)\s*\]",
                  lambda m: "[" + ", ".join(x.strip() for x in m.group(1).split(",")) + "]", text_) + "\n"


def arguments(description):
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--check", action="store_true",
                        help="write nothing; list the files that differ from what would be written")
    parser.add_argument("--assets", default=str(ROOT / "assets"),
                        help="the asset folder to read catalogue.json and text/ from and to write into")
    return parser.parse_args()


def run(description, generate):
    """Runs a generator: `generate(catalogue, texts, catalogue_path)` returns {relative path: text}.
    Writes the files, or in check mode compares them and exits 1 listing those that differ."""
    args = arguments(description)
    assets = pathlib.Path(args.assets)
    catalogue_path = assets / "catalogue.json"
    try:
        files = generate(load(catalogue_path), load_texts(assets / "text"), catalogue_path)
    except CatalogueError as e:
        print(f"error: {e}", file=sys.stderr)
        sys.exit(2)
    if args.check:
        stale = [rel for rel, content in files.items()
                 if not (assets / rel).is_file() or (assets / rel).read_text(encoding="utf-8") != content]
        for rel in stale:
            print(f"out of date: {assets / rel}", file=sys.stderr)
        if stale:
            print(f"run: python3 {pathlib.Path(sys.argv[0]).as_posix()}", file=sys.stderr)
            sys.exit(1)
        return
    for rel, content in files.items():
        (assets / rel).parent.mkdir(parents=True, exist_ok=True)
        (assets / rel).write_text(content, encoding="utf-8")
    print(f"wrote {len(files)} files into {assets}")
