program demo; const n = 10; m = -3; var a, b: integer; s: integer;
begin a := n * (b - m) div 2 mod 7; if a <> b then if b >= 0 then s := 1 else s := -a end.
