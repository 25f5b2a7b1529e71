var x: integer; { a note
begin x := 1 end.
% still inside
